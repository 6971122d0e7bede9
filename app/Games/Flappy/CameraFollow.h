#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Games::Flappy {

// Keeps the camera level, just ahead of the bird.
class CameraFollow : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> Player;
  float cameraZ = 0;

  void Start() override;
  void Update() override;
};

}  // namespace Games::Flappy
