/*
 * Interpolates between two angles over a duration. StartRotation resets the progress, and
 * GetRotation is then called once a frame until IsRotationComplete is set.
 */
#include "app/Kivora/Gameplay/RotationDetails.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/time/Time.h"

namespace Kivora::Gameplay {
namespace {

// Maps progress from 0 to 1 onto a share of the turn. At 0.25, Linear gives 0.25, SmoothStep about
// 0.16, SmootherStep about 0.10 and Out about 0.38.
std::optional<float> Fraction(HolderEase ease, float t) {
  switch (ease) {
    case HolderEase::Out:
      return std::sin(t * std::numbers::pi_v<float> / 2);
    case HolderEase::SmoothStep:
      return t * t * (3 - 2 * t);
    case HolderEase::SmootherStep:
      return t * t * t * (t * (6 * t - 15) + 10);
    case HolderEase::Linear:
      return t;
    default:
      return std::nullopt;
  }
}

}  // namespace

engine::Vector3 RotationDetails::AnglesAt(float lerpTime) const {
  const std::optional<float> fraction = Fraction(_easeType, lerpTime);
  if (!fraction) return {};
  return _startAngle + (_targetAngle - _startAngle) * std::clamp(*fraction, 0.0f, 1.0f);
}

engine::Vector3 RotationDetails::GetRotation() {
  // Taken before the progress moves, so the call that completes the turn still returns an angle
  // short of the target: with steps of 0.25, the fourth call returns the angle at 0.75.
  const engine::Vector3 angles = AnglesAt(_lerpTime);
  _lerpTime += engine::Time::DeltaTime() / _duration;
  if (_lerpTime >= 1) IsRotationComplete = true;
  return angles;
}

void RotationDetails::StartRotation(engine::Vector3 startAngle, engine::Vector3 targetAngle,
                                    float duration, HolderEase easeType) {
  _startAngle = startAngle;
  _targetAngle = targetAngle;
  _duration = duration;
  _easeType = easeType;
  _lerpTime = 0;
  IsRotationComplete = false;
}

}  // namespace Kivora::Gameplay
