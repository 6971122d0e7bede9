#pragma once

#include "app/Games/Flappy/ScoreManagerScript.h"

namespace Games::Flappy {

// The same digit display, showing a score of its own.
class FScoreManagerScript final : public ScoreManagerScript {
 public:
  static inline int Score = 0;

 protected:
  int CurrentScore() const override { return Score; }
};

}  // namespace Games::Flappy
