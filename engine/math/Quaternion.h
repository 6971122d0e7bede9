/*
 * A rotation as four floats, the identity by default: x, y and z hold the axis times the sine of
 * half the angle, w the cosine. The constructor does not normalize, so whoever fills the fields by
 * hand must keep unit length.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Rotation as a unit quaternion. Euler angles follow the engine the game code was written for:
// degrees, applied about z, then x, then y.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {}; }
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  // Only flips the axis, which is the inverse for unit length alone.
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
  static float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Angle(Quaternion a, Quaternion b);

  // Each component in [0, 360).
  Vector3 EulerAngles() const;
  Quaternion Normalized() const;

  // Order matters: a * b turns by b first, then by a.
  Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vector3 operator*(Vector3 v) const;
  // Compares components, so q and -q differ here although they rotate alike; Angle treats them as
  // equal.
  constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
