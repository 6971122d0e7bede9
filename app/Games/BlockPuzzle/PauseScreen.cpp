#include "app/Games/BlockPuzzle/PauseScreen.h"

#include "app/Games/BlockPuzzle/ButtonGate.h"
#include "app/Games/BlockPuzzle/ExtentionMethods.h"
#include "app/Games/BlockPuzzle/GamePlay.h"
#include "app/Games/BlockPuzzle/StackManager.h"
#include "engine/routines/Waits.h"
#include "engine/scene/GameObject.h"

namespace Games::BlockPuzzle {

void PauseScreen::OnResumeButtonPressed() {
  if (ButtonGate::Pass()) StackManager::Instance()->ProcessBackButton(GetGameObject().GetName());
}

void PauseScreen::OnRestartButtonPressed() {
  if (ButtonGate::Pass()) StartRoutine(Restart());
}

engine::Routine PauseScreen::Restart() {
  StackManager* stack = StackManager::Instance();
  stack->DeactivateGamePlay();
  co_await engine::WaitForSeconds{StackManager::kResetSeconds};
  stack->ActivateGamePlay();
  ExtentionMethods::Deactivate(GetGameObject());
}

void PauseScreen::OnHomeButtonPressed() {
  if (!ButtonGate::Pass()) return;
  StackManager* stack = StackManager::Instance();
  if (const auto& board = stack->gamePlayScreen) {
    if (const auto* gamePlay = board->GetComponent<GamePlay>()) gamePlay->RecordScore();
  }
  stack->DeactivateGamePlay();
  ExtentionMethods::Deactivate(GetGameObject());
  if (stack->mainMenu) ExtentionMethods::Activate(*stack->mainMenu);
}

}  // namespace Games::BlockPuzzle
