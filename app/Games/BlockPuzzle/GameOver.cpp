#include "app/Games/BlockPuzzle/GameOver.h"

#include <string>

#include "app/Games/BlockPuzzle/ButtonGate.h"
#include "app/Games/BlockPuzzle/ExtentionMethods.h"
#include "app/Games/BlockPuzzle/ScoreManager.h"
#include "app/Games/BlockPuzzle/StackManager.h"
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
  int best = engine::Prefs::GetInt(key, score);
  if (score >= best) {
    engine::Prefs::SetInt(key, score);
    best = score;
  }
  Write(txtScore, score);
  Write(txtBestScore, best);
  Write(txtCoinReward, coinReward);
}

void GameOver::OnHomeButtonPressed() {
  if (!ButtonGate::Pass()) return;
  ExtentionMethods::Deactivate(GetGameObject());
  engine::SceneManager::LoadScene(Shell::Scenes::kHandBack);
}

void GameOver::OnReplayButtonPressed() {
  if (!ButtonGate::Pass()) return;
  StackManager::Instance()->ActivateGamePlay();
  ExtentionMethods::Deactivate(GetGameObject());
}

}  // namespace Games::BlockPuzzle
