#pragma once

#include "app/Autoplay/AutoplayDriver.h"

namespace engine {
class GameObject;
}

namespace Games::Jelly {
class JPlayerScale;
}

namespace Autoplay {

// Plays the jelly game: taps the start button, then watches the next opening coming and
// holds W or S until the jelly's shape sits in the middle of the band that fits it. Out of
// play time, it taps the home control and so resigns.
class JellyAutoplay final : public AutoplayDriver {
 public:
  explicit JellyAutoplay(engine::InputState& input, double playSeconds = kUnlimited)
      : AutoplayDriver(input, playSeconds) {}

  void Step() override;

 private:
  void Reshape(const engine::GameObject& jelly, const Games::Jelly::JPlayerScale& shape);
  void Hold(bool narrower, bool wider);

  // Its own count, so that its taps do not hang on how many frames came before the match.
  long long steps_ = 0;
  bool holdingW_ = false;
  bool holdingS_ = false;
};

}  // namespace Autoplay
