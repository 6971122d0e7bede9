/*
 * Shows the result of a run and leads on from it. GamePlay activates this screen and then calls
 * SetLevelScore, which updates the best score, fills the texts and pays out the coins. The buttons
 * then load the hand-back scene or bring up the board again, each after passing ButtonGate.
 */
#include "app/Games/BlockPuzzle/GameOver.h"

#include <string>

#include "app/Games/BlockPuzzle/ButtonGate.h"
#include "app/Games/BlockPuzzle/ScoreManager.h"
#include "app/Games/Shared/CoinManager.h"
#include "app/Games/Shared/ExtentionMethods.h"
#include "app/Games/Shared/StackManager.h"
#include "app/Shell/SceneNames.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"

namespace Games::BlockPuzzle {

namespace {

void Write(const engine::Ref<engine::Text>& text, int value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace

void GameOver::SetLevelScore(int score, int coinReward) {
  const std::string key = ScoreManager::BestScoreKey();
  // With nothing saved yet the score is its own default, so the first run of a mode passes the
  // test below and is stored.
  int best = engine::Prefs::GetInt(key, score);
  if (score >= best) {
    engine::Prefs::SetInt(key, score);
    best = score;
  }
  Write(txtScore, score);
  Write(txtBestScore, best);
  Write(txtCoinReward, coinReward);
  // Each call pays again, so SetLevelScore must be called once for each run.
  if (Shared::CoinManager* coins = Shared::CoinManager::Instance()) coins->AddCoins(coinReward);
}

void GameOver::OnHomeButtonPressed() {
  if (!ButtonGate::Pass()) return;
  Shared::ExtentionMethods::Deactivate(GetGameObject());
  engine::SceneManager::LoadScene(Shell::Scenes::kHandBack);
}

void GameOver::OnReplayButtonPressed() {
  if (!ButtonGate::Pass()) return;
  Shared::StackManager::Instance()->ActivateGamePlay();
  Shared::ExtentionMethods::Deactivate(GetGameObject());
}

}  // namespace Games::BlockPuzzle
