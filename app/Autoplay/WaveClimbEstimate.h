#pragma once

#include <deque>

namespace Autoplay {

// Learns how the ball rises while held and sinks while let go: an acceleration of its own
// for each, less a drag that grows with speed, fitted to what has been seen. Speeds are read
// over a short span, since the ball moves only on physics steps.
class WaveClimbEstimate {
 public:
  WaveClimbEstimate();
  // Height seen now, and whether the screen was held through the frame that led here.
  void Observe(double time, float y, bool held);
  float Speed() const { return speed_; }
  // Acceleration at a vertical speed, held or not.
  float Acceleration(bool held, float speed) const;

 private:
  struct Sample {
    double time;
    float y;
    bool held;
  };
  // Least squares of acceleration against speed, fading old samples.
  struct Fit {
    double weight = 0, speed = 0, accel = 0, speedSquared = 0, speedAccel = 0;
    void Add(double v, double a);
    bool Solve(float& thrust, float& drag) const;
  };
  // The fit solved, held or not: solved again only when the fit changes, not on every look ahead.
  struct Handling {
    float thrust, drag;
  };
  void Learn();

  std::deque<Sample> recent_;
  Fit fits_[2];
  Handling handling_[2];
  float speed_ = 0;
};

}  // namespace Autoplay
