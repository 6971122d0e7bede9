/*
 * Keeps the score and the stored high score on one object that survives scene changes. Start
 * resets it only once in that object's life, so a later match begins from zero only if Reset is
 * called.
 */
#include "app/Games/Shared/ScoreManagerSG.h"

#include "app/Shell/PrefKeys.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"

namespace Games::Shared {

void ScoreManagerSG::Awake() {
  if (instance_) {
    engine::DestroyImmediate(&GetGameObject());
    return;
  }
  instance_ = this;
  engine::DontDestroyOnLoad(&GetGameObject());
}

void ScoreManagerSG::Start() {
  Reset();
}

void ScoreManagerSG::Reset() {
  Score = 0;
  HighScore = engine::Prefs::GetInt(Shell::Keys::BlockPuzzle::kHighScore);
  HasNewHighScore = false;
}

void ScoreManagerSG::AddScore(int amount) {
  Score += amount;
  // Listeners run before the high score moves: going from 95 to 105 with a best of 100, they
  // receive 105 while HighScore still reads 100.
  ScoreUpdated.Invoke(Score);
  if (HighScore < Score) {
    UpdateHighScore(Score);
    HasNewHighScore = true;
  } else {
    HasNewHighScore = false;
  }
}

void ScoreManagerSG::UpdateHighScore(int newHighScore) {
  if (newHighScore <= HighScore) return;
  HighScore = newHighScore;
  engine::Prefs::SetInt(Shell::Keys::BlockPuzzle::kHighScore, HighScore);
  HighscoreUpdated.Invoke(HighScore);
}

}  // namespace Games::Shared
