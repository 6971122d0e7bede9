/*
 * Builds the swings of a punch or a shake as points that start and end at zero, and samples an
 * offset along them. Punch and Shake produce the points and a relative weight for each segment,
 * the constructor turns the weights into cumulative progress, and At finds the segment for a given
 * progress and interpolates inside it. At relies on points_ holding one entry more than ends_.
 */
#include "engine/tween/OffsetPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

Vector3 ClampMagnitude(Vector3 v, float length) {
  const float magnitude = v.Magnitude();
  return magnitude > length && magnitude > 0 ? v * (length / magnitude) : v;
}

// A unit vector at right angles to direction, picked at random.
Vector3 RandomPerpendicular(Vector3 direction) {
  Vector3 axis = Vector3::Cross(direction, Random::OnUnitSphere());
  // A random vector nearly parallel to direction leaves a cross product too short to normalize, so
  // a fixed axis stands in: up, or right when direction is itself close to vertical.
  if (axis.SqrMagnitude() < 1e-6f)
    axis =
        Vector3::Cross(direction, std::fabs(direction.y) < 0.9f ? Vector3::Up() : Vector3::Right());
  return axis.Normalized();
}

}  // namespace

OffsetPath::OffsetPath(std::vector<Vector3> points, const std::vector<float>& weights)
    : points_(std::move(points)) {
  float total = 0;
  for (float weight : weights) total += weight;
  float sum = 0;
  for (float weight : weights) {
    sum += weight;
    // Weights 1, 2 and 3 give ends of 1/6, 1/2 and 1.
    ends_.push_back(total > 0 ? sum / total : 1.0f);
  }
  // Summing floats may miss 1 slightly; the last segment has to end exactly there.
  if (!ends_.empty()) ends_.back() = 1.0f;
}

int OffsetPath::SwingCount(float duration, int vibrato) {
  // At least two, one segment out and one back to zero: vibrato 10 over 0.5 seconds gives 5, over
  // 0.1 seconds it gives 2.
  return std::max(2, static_cast<int>(static_cast<float>(std::max(vibrato, 1)) * duration));
}

// Later swings last longer, so the punch settles rather than stopping dead.
OffsetPath OffsetPath::Punch(Vector3 punch, float duration, int vibrato, float elasticity) {
  const int swings = SwingCount(duration, vibrato);
  const float strength = punch.Magnitude();
  const float backward = strength * std::clamp(elasticity, 0.0f, 1.0f);
  std::vector<Vector3> points{Vector3::Zero()};
  std::vector<float> weights;
  for (int i = 0; i < swings; ++i) {
    // With strength 1, elasticity 0.5 and four swings the reach is 1, then 0.5 backward (0.75
    // capped by elasticity), 0.5 forward, and zero.
    const float left = strength * (1.0f - static_cast<float>(i) / static_cast<float>(swings));
    if (i == swings - 1)
      points.push_back(Vector3::Zero());
    else if (i == 0)
      points.push_back(punch);
    else if (i % 2 == 1)
      points.push_back(-ClampMagnitude(punch, std::min(left, backward)));
    else
      points.push_back(ClampMagnitude(punch, left));
    weights.push_back(static_cast<float>(i + 1));
  }
  return OffsetPath(std::move(points), weights);
}

OffsetPath OffsetPath::Shake(float duration, Vector3 strength, int vibrato, float randomness,
                             bool fadeOut) {
  const int swings = SwingCount(duration, vibrato);
  std::vector<Vector3> points{Vector3::Zero()};
  Vector3 direction = Random::OnUnitSphere();
  for (int i = 0; i < swings - 1; ++i) {
    const float left = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(swings) : 1.0f;
    points.push_back(Vector3::Scale(direction, strength) * left);
    const float turn = Random::Range(-randomness, randomness);
    // Reverses the last direction, then tilts it by the turn; with randomness 0 the shake runs
    // back and forth on one line.
    direction =
        (Quaternion::AngleAxis(turn, RandomPerpendicular(direction)) * -direction).Normalized();
  }
  points.push_back(Vector3::Zero());
  return OffsetPath(std::move(points), std::vector<float>(static_cast<std::size_t>(swings), 1.0f));
}

Vector3 OffsetPath::At(float t) const {
  // An ease that overshoots asks for progress outside the path, which holds at its ends.
  t = std::clamp(t, 0.0f, 1.0f);
  // The first segment ending at or after t: with ends 1/6, 1/2 and 1, t = 1/3 falls halfway along
  // the second.
  const auto segment = std::lower_bound(ends_.begin(), ends_.end(), t);
  const auto index = static_cast<std::size_t>(
      std::min(segment - ends_.begin(), static_cast<std::ptrdiff_t>(ends_.size() - 1)));
  const float begin = index == 0 ? 0.0f : ends_[index - 1];
  const float span = ends_[index] - begin;
  const float local = span > 0 ? (t - begin) / span : 1.0f;
  return Vector3::LerpUnclamped(points_[index], points_[index + 1], local);
}

}  // namespace engine
