#pragma once

#include "app/Autoplay/AutoplayDriver.h"
#include "engine/math/Vector2.h"

namespace Kivora::Gameplay {
class KV_FruitHolder;
}

namespace Autoplay {

// Plays the knife game: reads the holder's turn on screen, works out where each fruit will be
// when the readied knife, flying straight up, reaches its height, and taps when one will be in
// the knife's path. Out of play time, it throws into the gaps until the lives are gone, as a
// player who gives up would.
class KnifeAutoplay final : public AutoplayDriver {
 public:
  // The speed of a thrown knife, units a second, and how long a tap takes to become a throw.
  static constexpr float kKnifeSpeed = 25;
  static constexpr float kLatency = 0.04f;
  // How far off the knife's line a fruit may be and still be met for sure, counting the way it
  // moves in the time by which the meeting may come early or late.
  static constexpr float kHitWidth = 0.25f;
  static constexpr float kTimingSlack = 0.025f;
  // Room between the knife's line and the nearest fruit's edge for a sure miss.
  static constexpr float kMissClearance = 0.1f;

  explicit KnifeAutoplay(engine::InputState& input, double playSeconds = kUnlimited)
      : AutoplayDriver(input, playSeconds) {}

  void Step() override;

 private:
  // Where the fruits will be as the knife passes them: how far off its line the nearest one's
  // middle will be, and how much room will be left beside the nearest edge. Not known when the
  // holder's turn ends before then.
  struct Passage {
    bool known = false;
    float nearest = 0;
    float clearance = 0;
  };
  Passage AtArrival(const Kivora::Gameplay::KV_FruitHolder& holder, engine::Vector2 knifeAt);
  void Tap();

  int quietFrames_ = 0;
};

}  // namespace Autoplay
