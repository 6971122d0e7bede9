#include "app/Autoplay/WaveClimbEstimate.h"

#include <algorithm>
#include <cmath>

namespace Autoplay {

namespace {

constexpr double kSpan = 0.08;  // seconds between the looks a speed is read from
constexpr double kFade = 0.995;
constexpr double kEnoughWeight = 15;
// Until enough has been seen: a guess of how a ball on a wave handles.
constexpr float kGuessThrust[2] = {-6, 6};
constexpr float kGuessDrag = 1;
// Jolts from landing teach nothing.
constexpr double kJolt = 60;

}  // namespace

void WaveClimbEstimate::Fit::Add(double v, double a) {
  weight = weight * kFade + 1;
  speed = speed * kFade + v;
  accel = accel * kFade + a;
  speedSquared = speedSquared * kFade + v * v;
  speedAccel = speedAccel * kFade + v * a;
}

bool WaveClimbEstimate::Fit::Solve(float& thrust, float& drag) const {
  if (weight < kEnoughWeight) return false;
  const double spread = weight * speedSquared - speed * speed;
  if (spread < 1e-6 * weight * weight) return false;
  const double slope = (weight * speedAccel - speed * accel) / spread;
  if (slope > 0) return false;  // a ball that speeds up the faster it goes is a bad fit
  drag = static_cast<float>(-slope);
  thrust = static_cast<float>((accel - slope * speed) / weight);
  return true;
}

WaveClimbEstimate::WaveClimbEstimate() {
  for (int held = 0; held < 2; ++held) handling_[held] = {kGuessThrust[held], kGuessDrag};
}

void WaveClimbEstimate::Observe(double time, float y, bool held) {
  // No change: no physics step since the last look, or the ball at rest on the ground.
  if (!recent_.empty() && recent_.back().y == y) {
    if (time - recent_.back().time > kSpan) speed_ = 0;
    return;
  }
  recent_.push_back({time, y, held});
  while (time - recent_.front().time > 3 * kSpan) recent_.pop_front();
  Learn();
}

// Two speeds, each read over a span, make one acceleration, if one action held throughout.
void WaveClimbEstimate::Learn() {
  const Sample& last = recent_.back();
  auto before = [&](double time) {
    return std::find_if(recent_.rbegin(), recent_.rend(),
                        [&](const Sample& s) { return s.time <= time; });
  };
  const auto middle = before(last.time - kSpan);
  if (middle == recent_.rend()) return;
  speed_ = static_cast<float>((last.y - middle->y) / (last.time - middle->time));
  const auto first = before(middle->time - kSpan);
  if (first == recent_.rend()) return;
  const bool steady = std::all_of(recent_.rbegin(), std::next(first),
                                  [&](const Sample& s) { return s.held == last.held; });
  const double early = (middle->y - first->y) / (middle->time - first->time);
  const double accel = (speed_ - early) / ((last.time - first->time) / 2);
  if (!steady || std::abs(accel) >= kJolt) return;
  const int held = last.held ? 1 : 0;
  fits_[held].Add((speed_ + early) / 2, accel);
  handling_[held] = {kGuessThrust[held], kGuessDrag};
  fits_[held].Solve(handling_[held].thrust, handling_[held].drag);
}

float WaveClimbEstimate::Acceleration(bool held, float speed) const {
  const Handling& handling = handling_[held ? 1 : 0];
  return handling.thrust - handling.drag * speed;
}

}  // namespace Autoplay
