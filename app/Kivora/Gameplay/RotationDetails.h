#pragma once

#include "app/Kivora/Gameplay/HolderEase.h"
#include "engine/math/Vector3.h"

namespace Kivora::Gameplay {

// One eased turn of a holder, advanced a frame at a time in game time.
struct RotationDetails {
  bool IsRotationComplete = true;
  HolderEase _easeType = HolderEase::Out;
  float _lerpTime = 0;
  float _duration = 0;
  engine::Vector3 _startAngle;
  engine::Vector3 _targetAngle;

  // The angles at the current progress; then the progress moves on by this frame's time.
  engine::Vector3 GetRotation();
  // The angles at a progress, without moving on; (0, 0, 0) for an ease it does not know.
  engine::Vector3 AnglesAt(float lerpTime) const;
  void StartRotation(engine::Vector3 startAngle, engine::Vector3 targetAngle, float duration,
                     HolderEase easeType);
};

}  // namespace Kivora::Gameplay
