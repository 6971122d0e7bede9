#include "app/Games/BlockPuzzle/HelpPopup.h"

#include "app/Games/BlockPuzzle/ButtonGate.h"
#include "app/Games/BlockPuzzle/ExtentionMethods.h"
#include "app/Games/BlockPuzzle/GamePlay.h"
#include "engine/scene/GameObject.h"

namespace Games::BlockPuzzle {

void HelpPopup::OnCloseButtonPressed() {
  if (!ButtonGate::Pass()) return;
  ExtentionMethods::Deactivate(GetGameObject());
}

void HelpPopup::OnDisable() {
  if (auto* board = engine::FindObjectOfType<GamePlay>()) board->OnHelpPopupClosed();
  engine::Destroy(&GetGameObject());
}

}  // namespace Games::BlockPuzzle
