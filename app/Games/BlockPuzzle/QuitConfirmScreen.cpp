/*
 * Answers the quit question behind the button gate. Yes reports the resignation, has a board that
 * is still there record its score, and loads the hand-back scene; no takes the same back-button
 * route as resuming from the pause screen.
 */
#include "app/Games/BlockPuzzle/QuitConfirmScreen.h"

#include "app/Games/BlockPuzzle/ButtonGate.h"
#include "app/Games/BlockPuzzle/GamePlay.h"
#include "app/Games/Shared/StackManager.h"
#include "app/Shell/SceneNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "services/Services.h"

namespace Games::BlockPuzzle {

// Without a board the last run has ended and its score is already stored.
void QuitConfirmScreen::OnYesButtonPressed() {
  if (!ButtonGate::Pass()) return;
  services::Services::Current().Get<services::Attribution>().SendEvent(
      kResignEvent, {{kResignEvent, kResignEvent}});
  if (const auto& board = Shared::StackManager::Instance()->gamePlayScreen) {
    if (const auto* gamePlay = board->GetComponent<GamePlay>()) gamePlay->RecordScore();
  }
  // Loading comes last, since the score has to be recorded while the board still exists.
  engine::SceneManager::LoadScene(Shell::Scenes::kHandBack);
}

void QuitConfirmScreen::OnNoButtonPressed() {
  if (ButtonGate::Pass())
    Shared::StackManager::Instance()->ProcessBackButton(GetGameObject().GetName());
}

}  // namespace Games::BlockPuzzle
