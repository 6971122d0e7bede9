/*
 * A pair of floats for positions and offsets, with y pointing up in the named directions.
 * Operations return new values, except the compound assignments, which write back through the
 * plain operators.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Down() { return {0, -1}; }
  static constexpr Vector2 Left() { return {-1, 0}; }
  static constexpr Vector2 Right() { return {1, 0}; }

  // Skips the root; compare it with a squared distance.
  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector2 Normalized() const {
    const float length = Magnitude();
    // A vector of length 1e-5 or less gives Zero, not a unit vector, so callers that need a
    // direction must check.
    return length > 1e-5f ? Vector2{x / length, y / length} : Zero();
  }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.Magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // t may pass the ends: from 0 to 10 with t = 1.5 gives 15, where Lerp stops at 10.
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    const Vector2 delta{target.x - current.x, target.y - current.y};
    const float distance = delta.Magnitude();
    // Landing on target prevents overshoot, and the zero test guards the division when maxDistance
    // is negative. From (0, 0) to (3, 4) with maxDistance 2, the step is (1.2, 1.6).
    if (distance <= maxDistance || distance == 0.0f) return target;
    return {current.x + delta.x / distance * maxDistance,
            current.y + delta.y / distance * maxDistance};
  }
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  // Exact comparison, so results that differ by rounding are unequal.
  constexpr bool operator==(const Vector2&) const = default;
};

// Lets the scalar stand on the left, which a member operator cannot do.
constexpr Vector2 operator*(float s, Vector2 v) {
  return v * s;
}

}  // namespace engine
