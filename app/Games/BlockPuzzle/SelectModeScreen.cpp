/*
 * Stores the chosen mode, hides the selection and the title screen, then starts the board. Closing
 * takes the back-button route instead and leaves the mode as it was.
 */
#include "app/Games/BlockPuzzle/SelectModeScreen.h"

#include "app/Games/BlockPuzzle/ButtonGate.h"
#include "app/Games/BlockPuzzle/GameController.h"
#include "app/Games/Shared/ExtentionMethods.h"
#include "app/Games/Shared/StackManager.h"
#include "engine/scene/GameObject.h"

namespace Games::BlockPuzzle {

void SelectModeScreen::OnModeButtonPressed(GameMode mode) {
  if (!ButtonGate::Pass()) return;
  // Set before the board is activated, because the best-score key is built from this mode.
  GameController::gameMode = mode;
  Shared::StackManager* stack = Shared::StackManager::Instance();
  Shared::ExtentionMethods::Deactivate(GetGameObject());
  if (stack->mainMenu) Shared::ExtentionMethods::Deactivate(*stack->mainMenu);
  stack->ActivateGamePlay();
}

void SelectModeScreen::OnCloseButtonPressed() {
  if (ButtonGate::Pass())
    Shared::StackManager::Instance()->ProcessBackButton(GetGameObject().GetName());
}

}  // namespace Games::BlockPuzzle
