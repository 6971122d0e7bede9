/*
 * Stateless scalar maths that the vector, quaternion and colour code builds on. The angle helpers
 * stack up: Repeat folds a value into one period, DeltaAngle uses it to find the short way round,
 * and LerpAngle and MoveTowardsAngle step along that difference. Their results are not folded back
 * into one turn.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Scalar helpers with the semantics game code expects: Lerp clamps its t, Sign(0) is 1.
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest normal float, far below the rounding error of everyday values, so it is no
  // general tolerance by itself.
  static constexpr float Epsilon = 1.17549435e-38f;
  static constexpr float Infinity = HUGE_VALF;

  // std::clamp needs min <= max; a reversed range is undefined behaviour.
  static float Clamp(float value, float min, float max) { return std::clamp(value, min, max); }
  static int Clamp(int value, int min, int max) { return std::clamp(value, min, max); }
  static float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. A reversed range works: from 10 to 0, the value 4 gives
    // 0.6.
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
  }
  static float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
  static float Abs(float value) { return std::fabs(value); }
  static float Min(float a, float b) { return std::min(a, b); }
  static float Max(float a, float b) { return std::max(a, b); }
  static float Sin(float radians) { return std::sin(radians); }
  static float Cos(float radians) { return std::cos(radians); }
  static float Sqrt(float value) { return std::sqrt(value); }
  static float Pow(float value, float power) { return std::pow(value, power); }
  // Rounds halves to even, as the engine the game code was written for does.
  static float Round(float value) { return std::nearbyint(value); }
  // 2.5 gives 2 and 3.5 gives 4. The result must fit an int, or the cast is undefined.
  static int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
  static int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
  static int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
  static bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 at 1000; the Epsilon term takes over
    // near zero.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
  }
  static float Repeat(float t, float length) {
    // floor keeps negatives in range, so -30 over 360 gives 330. The clamp catches rounding at the
    // ends; length must be positive.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  static float PingPong(float t, float length) {
    // Rises, then falls: with length 3, t = 4 gives 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
  }
  // Shortest signed difference between two angles in degrees, in [-180, 180].
  static float DeltaAngle(float current, float target) {
    // From 350 to 10, -340 repeats to 20; from 10 to 350, 340 becomes -20.
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
  }
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  static float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Returns target as given, since current + delta may be whole turns away from it.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
  }
  // Critically damped spring towards target; never overshoots.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                          float deltaTime, float maxSpeed = Infinity);
};

}  // namespace engine
