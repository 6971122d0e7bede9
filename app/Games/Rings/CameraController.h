#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Games::Rings {

// Gives the board camera a short shake about its place.
class CameraController : public engine::Behaviour {
 public:
  float shakeDuration = 0.1f;
  float shakeAmount = 0.2f;
  float decreaseFactor = 0.3f;
  engine::Vector3 originalPos;
  float currentShakeDuration = 0;

  void ShakeCamera();

  void Start() override;
  void Update() override;
};

}  // namespace Games::Rings
