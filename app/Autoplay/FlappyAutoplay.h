#pragma once

#include <optional>

#include "app/Autoplay/AutoplayDriver.h"
#include "engine/math/Vector2.h"

namespace Autoplay {

// Plays the flappy-style game: taps whenever the bird is about to sink below the next pipe
// gap, so that it flutters level with the gap. Out of play time it stops tapping and lets the
// bird fall to the floor, which ends the run.
class FlappyAutoplay final : public AutoplayDriver {
 public:
  explicit FlappyAutoplay(engine::InputState& input, double playSeconds = kUnlimited)
      : AutoplayDriver(input, playSeconds) {}

  void Step() override;

 private:
  void Fly(double now, engine::Vector2 bird);
  // Where the bird should flutter: just below the centre of the next gap it has to pass.
  float TargetHeight(engine::Vector2 bird) const;
  void Tap(double now);

  double lastTap_ = -1;
  float restingHeight_ = 0;
  // The last height seen to change, when, and the speed it changed at.
  std::optional<float> lastHeight_;
  double lastChange_ = 0;
  float climb_ = 0;
};

}  // namespace Autoplay
