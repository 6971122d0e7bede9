/*
 * Turns a press away while InputManager refuses input, so the click sounds only for presses that
 * count.
 */
#include "app/Games/BlockPuzzle/ButtonGate.h"

#include "app/Games/BlockPuzzle/AudioController.h"
#include "app/Games/BlockPuzzle/InputManager.h"

namespace Games::BlockPuzzle {

bool ButtonGate::Pass() {
  if (!InputManager::Instance()->canInput()) return false;
  AudioController::Instance()->PlayButtonClickSound();
  return true;
}

}  // namespace Games::BlockPuzzle
