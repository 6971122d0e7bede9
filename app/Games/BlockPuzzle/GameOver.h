#pragma once

#include "app/Games/BlockPuzzle/UIScreen.h"
#include "engine/ui/Text.h"

namespace Games::BlockPuzzle {

// The end of a run: its score against the best of the mode, the way home to the platform and
// the way to another run.
class GameOver : public UIScreen {
 public:
  engine::Ref<engine::Text> txtScore;
  engine::Ref<engine::Text> txtBestScore;
  engine::Ref<engine::Text> txtCoinReward;

  // Records a new best of the mode, then shows the score, the best and the reward.
  void SetLevelScore(int score, int coinReward);
  // Hands the score back to the platform.
  void OnHomeButtonPressed();
  void OnReplayButtonPressed();
};

}  // namespace Games::BlockPuzzle
