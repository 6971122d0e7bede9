/*
 * Handles the three ways out of a pause, each behind the button gate. Resuming goes through the
 * back-button handling, while restart and home take the board down themselves and deactivate this
 * screen afterwards.
 */
#include "app/Games/BlockPuzzle/PauseScreen.h"

#include "app/Games/BlockPuzzle/ButtonGate.h"
#include "app/Games/BlockPuzzle/GamePlay.h"
#include "app/Games/Shared/ExtentionMethods.h"
#include "app/Games/Shared/StackManager.h"
#include "engine/routines/Waits.h"
#include "engine/scene/GameObject.h"

namespace Games::BlockPuzzle {

void PauseScreen::OnResumeButtonPressed() {
  if (ButtonGate::Pass())
    Shared::StackManager::Instance()->ProcessBackButton(GetGameObject().GetName());
}

void PauseScreen::OnRestartButtonPressed() {
  if (ButtonGate::Pass()) StartRoutine(Restart());
}

engine::Routine PauseScreen::Restart() {
  Shared::StackManager* stack = Shared::StackManager::Instance();
  stack->DeactivateGamePlay();
  co_await engine::WaitForSeconds{Shared::StackManager::kResetSeconds};
  stack->ActivateGamePlay();
  // The routine belongs to this screen, so the screen stays until the new board has been asked
  // for.
  Shared::ExtentionMethods::Deactivate(GetGameObject());
}

void PauseScreen::OnHomeButtonPressed() {
  if (!ButtonGate::Pass()) return;
  Shared::StackManager* stack = Shared::StackManager::Instance();
  // The score is recorded before the board is deactivated, while its GamePlay is still there to be
  // reached.
  if (const auto& board = stack->gamePlayScreen) {
    if (const auto* gamePlay = board->GetComponent<GamePlay>()) gamePlay->RecordScore();
  }
  stack->DeactivateGamePlay();
  Shared::ExtentionMethods::Deactivate(GetGameObject());
  if (stack->mainMenu) Shared::ExtentionMethods::Activate(*stack->mainMenu);
}

}  // namespace Games::BlockPuzzle
