/*
 * Builds, converts and blends rotations held as unit quaternions. AngleAxis is the base that Euler
 * and the half-turn case of FromToRotation use, and RotateTowards is Angle followed by Slerp.
 * AngleAxis, LookRotation and Normalized fall back to the identity when the input has no usable
 * direction or length. Slerp does not normalize its inputs, so callers must pass unit quaternions.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {
namespace {

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // Adding 360 to a tiny negative can round to exactly 360, which lies outside the range.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  // The rightmost factor turns a vector first. EulerAngles reads its matrix terms for this order,
  // so the two must change together.
  return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
         AngleAxis(zDegrees, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = axis.Normalized();
  if (unit == Vector3::Zero()) return Identity();
  // Quaternions carry half the angle: 90 degrees about y gives y and w of about 0.707.
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  if (length < 1e-12f) return Identity();
  return {x / length, y / length, z / length, w / length};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 u{x, y, z};
  // Equals q * v * Inverse(q) with two cross products, but only for a unit quaternion.
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::EulerAngles() const {
  const Quaternion q = Normalized();
  // Rows of the rotation matrix that the angles are read from.
  const float m12 = 2 * (q.y * q.z - q.w * q.x);
  const float m02 = 2 * (q.x * q.z + q.w * q.y);
  const float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  const float m10 = 2 * (q.x * q.y + q.w * q.z);
  const float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  // Rounding can push the term just past 1, where asin gives NaN.
  const float xRadians = std::asin(Mathf::Clamp(-m12, -1.0f, 1.0f));
  float yRadians, zRadians;
  // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told apart, so
  // the other branch gives the whole turn to y.
  if (std::fabs(m12) < 0.99999f) {
    yRadians = std::atan2(m02, m22);
    zRadians = std::atan2(m10, m11);
  } else {
    const float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    const float m20 = 2 * (q.x * q.z - q.w * q.y);
    yRadians = std::atan2(-m20, m00);
    zRadians = 0;
  }
  return {Wrap360(xRadians * Mathf::Rad2Deg), Wrap360(yRadians * Mathf::Rad2Deg),
          Wrap360(zRadians * Mathf::Rad2Deg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f == Vector3::Zero()) return Identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  // An up parallel to f has no cross product with it, as when looking straight up with the default
  // up.
  if (r == Vector3::Zero()) r = Vector3::Cross(Vector3::Forward(), f).Normalized();
  const Vector3 u = Vector3::Cross(f, r);
  // Columns r, u, f form the rotation matrix.
  const float trace = r.x + u.y + f.z;
  Quaternion q;
  // Each branch takes the root for a component that is not small, so the divisions by s stay
  // stable. Near half turns w is close to 0 and the first formula would break down.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  } else if (r.x > u.y && r.x > f.z) {
    const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2;
    q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2;
    q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
  }
  return q.Normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.Normalized(), b = to.Normalized();
  const float dot = Vector3::Dot(a, b);
  // Opposite vectors leave no axis in their cross product, so a perpendicular one is built from
  // Right, or from Up when a lies along Right.
  if (dot < -0.999999f) {
    Vector3 axis = Vector3::Cross(Vector3::Right(), a);
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 c = Vector3::Cross(a, b);
  // Normalizing halves the angle without trigonometry: at 90 degrees the cross product has length
  // 1 and w is 1, so both become 0.707.
  return Quaternion{c.x, c.y, c.z, 1.0f + dot}.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float cosine = Dot(a, b);
  // q and -q are the same rotation; flipping b takes the shorter arc.
  if (cosine < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  // The sine below nears 0 for close rotations, so they are blended linearly instead.
  if (cosine > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .Normalized();
  }
  const float angle = std::acos(cosine);
  const float wa = std::sin((1 - t) * angle) / std::sin(angle);
  const float wb = std::sin(t * angle) / std::sin(angle);
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float dot = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
  // Angles under about 0.16 degrees read as 0, which lets RotateTowards finish exactly on its
  // target.
  return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace engine
