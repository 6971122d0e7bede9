#pragma once

#include <string>

#include "app/Games/Shared/Singleton.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"

namespace Games::BlockPuzzle {

// The board's score: counted up on screen as points come in, with the points just won shown
// where the pointer is, and the best of the mode beside it.
class ScoreManager : public Shared::Singleton<ScoreManager> {
 public:
  static constexpr int kCountUpSteps = 10;
  static constexpr float kAnimatedSeconds = 1;

  engine::Ref<engine::Text> txtScore;
  engine::Ref<engine::GameObject> scoreAnimator;
  engine::Ref<engine::Text> txtAnimatedText;
  engine::Ref<engine::Text> txtBestScore;
  int Score = 0;

  // The key of the best score of the mode being played.
  static std::string BestScoreKey();
  // Thousands grouped, no decimals, and nothing at all for 0.
  static std::string FormatScore(int score);

  void AddScore(int scoreToAdd, bool doAnimate);
  int GetScore() const { return Score; }

  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine CountUp(int from, int to);
};

}  // namespace Games::BlockPuzzle
