#pragma once

#include <vector>

#include "app/Autoplay/AutoplayDriver.h"
#include "app/Autoplay/WaveClimbEstimate.h"
#include "app/Autoplay/WaveSightings.h"
#include "app/Autoplay/WaveSwingEstimate.h"
#include "app/Games/Wave/WaveNames.h"

namespace Autoplay {

// Plays the wave runner: watches the ball swing and climb, foresees where it goes under each
// short plan of holding and letting go, and keeps to the plan that stays clear of obstacles
// longest and picks up the most points on the way up. Out of play time, it presses the back
// key and taps the exit panel's "Exit".
class WaveAutoplay final : public AutoplayDriver {
 public:
  explicit WaveAutoplay(engine::InputState& input, double playSeconds = kUnlimited)
      : AutoplayDriver(input, playSeconds),
        obstacles_(Games::Wave::WaveNames::kObstacleTag),
        collectibles_(Games::Wave::WaveNames::kCollectibleTag) {}

  void Step() override;

 private:
  struct Plan {
    float holdFrom, holdUntil;  // seconds from now
  };
  float Worth(const Plan& plan, engine::Vector2 ball, float radius) const;
  void Hold(bool held);
  void Leave();

  bool tappedExit_ = false;
  WaveSwingEstimate swing_;
  WaveClimbEstimate climb_;
  WaveSightings obstacles_;
  WaveSightings collectibles_;
  bool holding_ = false;
  std::vector<float> swingAt_;  // the ball's side-to-side place at each time looked at
};

}  // namespace Autoplay
