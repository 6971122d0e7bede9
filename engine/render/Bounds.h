/*
 * Keeps a box as its center and half size, and works out the corners whenever it is tested or
 * grown. Growing goes through SetMinMax, which rebuilds both fields from the corners.
 */
#pragma once

#include <algorithm>

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
  static Bounds MinMax(Vector3 min, Vector3 max) {
    Bounds box;
    box.SetMinMax(min, max);
    return box;
  }

  constexpr Vector3 Size() const { return extents * 2.0f; }
  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  void SetMinMax(Vector3 min, Vector3 max) {
    // The extents come first because the center is derived from them: min 2 and max 6 give extents
    // 2, then center 4.
    extents = (max - min) * 0.5f;
    center = min + extents;
  }
  // A box spanning 0 to 2 on an axis, given a point at 5, becomes 0 to 5.
  void Encapsulate(Vector3 point) {
    const Vector3 low = Min(), high = Max();
    SetMinMax({std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)},
              {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)});
  }
  void Encapsulate(const Bounds& other) {
    // Two opposite corners are enough, since the box is axis-aligned.
    Encapsulate(other.Min());
    Encapsulate(other.Max());
  }
  constexpr bool Contains(Vector3 point) const {
    const Vector3 low = Min(), high = Max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
           point.z >= low.z && point.z <= high.z;
  }
  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
