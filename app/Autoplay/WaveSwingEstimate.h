#pragma once

#include <deque>

namespace Autoplay {

// Learns the ball's side-to-side swing from where it has been seen, and foretells where it
// will be: a sine with the observed centre and reach, timed by the ball's passes through the
// centre. Positions change only on physics steps, so looks that show no change are skipped.
class WaveSwingEstimate {
 public:
  void Observe(double time, float x);
  // Once two passes have timed the swing.
  bool Ready() const { return pace_ > 0; }
  float XAfter(float seconds) const;

 private:
  struct Sample {
    double time;
    float x;
  };
  std::deque<Sample> recent_;
  float centre_ = 0;
  float reach_ = 0;
  float pace_ = 0;  // radians per second
  double lastPass_ = -1;
  double now_ = 0;
};

}  // namespace Autoplay
