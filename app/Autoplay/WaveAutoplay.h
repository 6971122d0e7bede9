#pragma once

#include <optional>
#include <vector>

#include "app/Autoplay/AutoplayDriver.h"
#include "app/Autoplay/WaveClimbEstimate.h"
#include "app/Autoplay/WaveSightings.h"
#include "app/Autoplay/WaveSwingEstimate.h"
#include "app/Games/Wave/WaveNames.h"

namespace Autoplay {

// Plays the wave runner: watches the ball swing and climb, foresees where it goes under each
// short plan of holding and letting go, and keeps to the plan that stays clear of obstacles
// longest and picks up the most points on the way up. Each frame it only checks that the plan
// still goes as foreseen; it weighs all plans again when it does not, when a shape comes into
// sight or goes, and a few times a second. Out of play time, it presses the back key and taps
// the exit panel's "Exit".
class WaveAutoplay final : public AutoplayDriver {
 public:
  explicit WaveAutoplay(engine::InputState& input, double playSeconds = kUnlimited)
      : AutoplayDriver(input, playSeconds),
        obstacles_(Games::Wave::WaveNames::kObstacleTag),
        collectibles_(Games::Wave::WaveNames::kCollectibleTag) {}

  void Step() override;

 private:
  struct Plan {
    float holdFrom, holdUntil;  // seconds from when it was made
  };
  // How a plan goes, foreseen.
  struct Outlook {
    float clearFor;  // seconds, infinite when clear through every look
    int points = 0;
    float climb = 0;
    float Worth() const;
    bool Clear() const;
  };
  std::optional<Plan> KeptPlan(double now, engine::Vector2 ball, float radius) const;
  void Replan(double now, engine::Vector2 ball, float radius);
  // The plan being kept, in seconds from now.
  Plan PlanSeenFrom(double now) const;
  static bool HeldAtFirstLook(const Plan& plan);
  Outlook Follow(const Plan& plan, engine::Vector2 ball, float radius) const;
  void Hold(bool held);
  void Leave();

  bool tappedExit_ = false;
  WaveSwingEstimate swing_;
  WaveClimbEstimate climb_;
  WaveSightings obstacles_;
  WaveSightings collectibles_;
  bool holding_ = false;
  Plan plan_{0, 0};
  double plannedAt_ = -1;  // game time; never yet while negative
  Outlook expected_{0};
  std::vector<float> swingAt_;  // the ball's side-to-side place at each time looked at
};

}  // namespace Autoplay
