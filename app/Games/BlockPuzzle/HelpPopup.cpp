/*
 * Closing deactivates the pop-up's object; being disabled, for whatever reason, tells the board if
 * one is found and then destroys the object.
 */
#include "app/Games/BlockPuzzle/HelpPopup.h"

#include "app/Games/BlockPuzzle/ButtonGate.h"
#include "app/Games/BlockPuzzle/GamePlay.h"
#include "app/Games/Shared/ExtentionMethods.h"
#include "engine/scene/GameObject.h"

namespace Games::BlockPuzzle {

void HelpPopup::OnCloseButtonPressed() {
  if (!ButtonGate::Pass()) return;
  Shared::ExtentionMethods::Deactivate(GetGameObject());
}

void HelpPopup::OnDisable() {
  if (auto* board = engine::FindObjectOfType<GamePlay>()) board->OnHelpPopupClosed();
  engine::Destroy(&GetGameObject());
}

}  // namespace Games::BlockPuzzle
