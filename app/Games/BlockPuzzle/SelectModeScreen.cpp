#include "app/Games/BlockPuzzle/SelectModeScreen.h"

#include "app/Games/BlockPuzzle/ButtonGate.h"
#include "app/Games/BlockPuzzle/ExtentionMethods.h"
#include "app/Games/BlockPuzzle/GameController.h"
#include "app/Games/BlockPuzzle/StackManager.h"
#include "engine/scene/GameObject.h"

namespace Games::BlockPuzzle {

void SelectModeScreen::OnModeButtonPressed(GameMode mode) {
  if (!ButtonGate::Pass()) return;
  GameController::gameMode = mode;
  StackManager* stack = StackManager::Instance();
  ExtentionMethods::Deactivate(GetGameObject());
  if (stack->mainMenu) ExtentionMethods::Deactivate(*stack->mainMenu);
  stack->ActivateGamePlay();
}

void SelectModeScreen::OnCloseButtonPressed() {
  if (ButtonGate::Pass()) StackManager::Instance()->ProcessBackButton(GetGameObject().GetName());
}

}  // namespace Games::BlockPuzzle
