/*
 * Turns linear progress into eased progress for the named curves. For sine, quad, cubic and back
 * just the in form is written out, and the out and in-out forms mirror it, so a change to an in
 * curve reaches its whole family. Bounce goes the other way: its out form is the base and the in
 * form is its mirror.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;

// Four parabolic arcs, each lower than the last.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  const auto arc = [](float x, float peakAt, float floor) {
    return n * (x - peakAt) * (x - peakAt) + floor;
  };
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return arc(t, 1.5f / d, 0.75f);
  if (t < 2.5f / d) return arc(t, 2.25f / d, 0.9375f);
  // The arcs meet at 1, and this last one also ends there: at t = 1 it gives 7.5625 * (0.125 /
  // 2.75)^2 + 0.984375 = 1.
  return arc(t, 2.625f / d, 0.984375f);
}

// Dips below zero before it rises: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
float InBack(float t) {
  return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

// The in-out form of a curve given by its in form: the in curve for the first half, mirrored
// for the second.
template <typename In>
float InOut(In in, float t) {
  // Both halves give 0.5 in the middle, provided in(1) is 1.
  return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float Out(float (*in)(float), float t) {
  return 1 - in(1 - t);
}

float InSine(float t) {
  return 1 - std::cos(t * Mathf::PI / 2);
}
float InQuad(float t) {
  return t * t;
}
float InCubic(float t) {
  return t * t * t;
}
float InBounce(float t) {
  return 1 - OutBounce(1 - t);
}

}  // namespace

float EaseValue(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return Out(InSine, t);
    case Ease::InOutSine:
      return InOut(InSine, t);
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return Out(InQuad, t);
    case Ease::InOutQuad:
      return InOut(InQuad, t);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return Out(InCubic, t);
    case Ease::InOutCubic:
      return InOut(InCubic, t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return Out(InBack, t);
    case Ease::InOutBack:
      return InOut(InBack, t);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(InBounce, t);
  }
  // Reached by a value outside the enumerators, which then plays as linear.
  return t;
}

}  // namespace engine
