#pragma once

#include <map>

#include "app/Autoplay/AutoplayDriver.h"
#include "engine/math/Vector2.h"

namespace Kivora::Gameplay {
class KV_Fruit;
}

namespace Autoplay {

// Plays the knife game: watches the fruits turn with their holder and taps when the readied
// knife, flying straight up, will meet one of them. Out of play time, it throws into the gaps
// until the lives are gone, as a player who gives up would.
class KnifeAutoplay final : public AutoplayDriver {
 public:
  // The speed of a thrown knife, units a second, and how long a tap takes to become a throw.
  static constexpr float kKnifeSpeed = 25;
  static constexpr float kLatency = 0.04f;
  // How far off the knife's line a fruit may be and still be met for sure.
  static constexpr float kHitWidth = 0.2f;
  // Further off than this, the knife misses everything.
  static constexpr float kMissWidth = 0.75f;

  explicit KnifeAutoplay(engine::InputState& input, double playSeconds = kUnlimited)
      : input_(input), playSeconds_(playSeconds) {}

  void Step() override;

 private:
  struct Sighting {
    float angle;  // degrees about the holder's centre
    double at;
  };
  // The x each shown fruit will have when the knife from knifeAt reaches its height; the
  // nearest to the knife's line.
  float NearestAtArrival(engine::Vector2 knifeAt);
  void Tap();

  engine::InputState& input_;
  double playSeconds_;
  double startedAt_ = -1;
  int quietFrames_ = 0;
  std::map<const Kivora::Gameplay::KV_Fruit*, Sighting> seen_;
};

}  // namespace Autoplay
