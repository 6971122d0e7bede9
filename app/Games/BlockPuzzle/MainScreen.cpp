#include "app/Games/BlockPuzzle/MainScreen.h"

#include "app/Games/BlockPuzzle/ButtonGate.h"
#include "app/Games/BlockPuzzle/ExtentionMethods.h"
#include "app/Games/BlockPuzzle/StackManager.h"

namespace Games::BlockPuzzle {

void MainScreen::OnPlayButtonPressed() {
  if (!ButtonGate::Pass()) return;
  if (const auto& selectMode = StackManager::Instance()->selectModeScreen)
    ExtentionMethods::Activate(*selectMode);
}

}  // namespace Games::BlockPuzzle
