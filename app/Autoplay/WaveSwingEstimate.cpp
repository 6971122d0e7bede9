/*
 * Fits a sine to a stream of timed positions and carries it forward. Observe keeps a four-second
 * window of samples, takes centre and reach from its extremes, and derives the pace from
 * successive upward passes through the centre. XAfter only reads that state.
 */
#include "app/Autoplay/WaveSwingEstimate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Autoplay {

namespace {

constexpr double kMemorySeconds = 4;
constexpr float kStill = 0.05f;  // a reach below this is no swing at all
constexpr float kPaceLearning = 0.3f;
constexpr double kTwoPi = 2 * std::numbers::pi;

}  // namespace

void WaveSwingEstimate::Observe(double time, float x) {
  now_ = time;
  if (!recent_.empty() && recent_.back().x == x) return;
  recent_.push_back({time, x});
  while (time - recent_.front().time > kMemorySeconds) recent_.pop_front();
  const auto [low, high] = std::minmax_element(
      recent_.begin(), recent_.end(), [](const Sample& a, const Sample& b) { return a.x < b.x; });
  centre_ = (low->x + high->x) / 2;
  reach_ = (high->x - low->x) / 2;
  if (recent_.size() < 2 || reach_ < kStill) return;
  const Sample before = recent_[recent_.size() - 2];
  // Strictly below before and at or above now, so a look exactly on the centre counts once. It
  // also keeps the divisor below above zero.
  if (!(before.x < centre_ && x >= centre_)) return;
  // An upward pass through the centre, timed between the two looks around it.
  const double pass = before.time + (time - before.time) * (centre_ - before.x) / (x - before.x);
  if (lastPass_ >= 0 && pass > lastPass_) {
    const auto pace = static_cast<float>(kTwoPi / (pass - lastPass_));
    // The first timing is taken whole, later ones by 30%: a pace of 2 followed by a measured 3
    // gives 2.3.
    pace_ = pace_ == 0 ? pace : pace_ + kPaceLearning * (pace - pace_);
  }
  lastPass_ = pass;
}

float WaveSwingEstimate::XAfter(float seconds) const {
  if (recent_.empty()) return 0;
  if (!Ready() || reach_ < kStill) return recent_.back().x;
  // The phase is zero at the last upward pass, where a sine also rises through its centre.
  const double phase = pace_ * (now_ + seconds - lastPass_);
  return centre_ + reach_ * static_cast<float>(std::sin(phase));
}

}  // namespace Autoplay
