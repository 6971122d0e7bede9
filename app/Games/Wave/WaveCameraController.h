#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Games::Wave {

// Keeps the camera above the player, centred on the swing, with a damped follow.
class WaveCameraController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> player;
  float yOffset = 10;
  float smoothTime = 0.15f;

  void FixedUpdate() override;

 private:
  engine::Vector3 velocity_;
};

}  // namespace Games::Wave
