#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Offsets from a start value, visited in straight segments from zero and back to zero: the
// swings of a punch or a shake. Progress t in [0, 1] runs over the whole path.
class OffsetPath {
 public:
  // Swings along punch and back, each weaker, the backward ones at most elasticity times punch.
  static OffsetPath Punch(Vector3 punch, float duration, int vibrato, float elasticity);
  // Swings in directions that turn by up to randomness degrees from the reverse of the last one,
  // scaled by strength per axis, weakening to nothing when fadeOut is set.
  static OffsetPath Shake(float duration, Vector3 strength, int vibrato, float randomness,
                          bool fadeOut);

  Vector3 At(float t) const;
  const std::vector<Vector3>& Points() const { return points_; }

 private:
  // weights: the relative duration of each segment, one per point after the first.
  OffsetPath(std::vector<Vector3> points, const std::vector<float>& weights);
  static int SwingCount(float duration, int vibrato);

  std::vector<Vector3> points_;  // starts and ends at zero
  std::vector<float> ends_;      // progress where each segment ends
};

}  // namespace engine
