/*
 * Turns touch off after an accepted press and back on through a delayed routine. The flag and the
 * event system are switched together, so that they agree.
 */
#include "app/Games/BlockPuzzle/InputManager.h"

#include "engine/routines/Waits.h"
#include "engine/ui/EventSystem.h"

namespace Games::BlockPuzzle {

namespace {

constexpr const char* kEnableRoutine = "EnableAfter";

void SetTouch(InputManager& gate, bool enabled) {
  gate.isTouchAvailable = enabled;
  engine::EventSystem::Current().SetEnabled(enabled);
}

}  // namespace

bool InputManager::canInput(float delay, bool blocking) {
  if (!isTouchAvailable) return false;
  if (blocking) {
    SetTouch(*this, false);
    // A routine left from an earlier press could turn touch on before this delay is over.
    StopRoutine(kEnableRoutine);
    StartRoutine(EnableAfter(delay), kEnableRoutine);
  }
  return true;
}

void InputManager::OnDisable() {
  if (!isTouchAvailable) SetTouch(*this, true);
}

engine::Routine InputManager::EnableAfter(float delay) {
  // Real time, so that a stopped game clock cannot leave touch off.
  co_await engine::WaitForSecondsRealtime{delay};
  SetTouch(*this, true);
}

}  // namespace Games::BlockPuzzle
