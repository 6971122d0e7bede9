#pragma once

#include "engine/scene/Behaviour.h"

namespace Games::Jelly {

// Scenery that bobs up or down at its own pace and now and then turns back.
class JBackgroundObject : public engine::Behaviour {
 public:
  float movementSpeed = 0;
  float invokeTime = 0;
  bool upwardMovement = false;

  void Start() override;
  void Update() override;

 private:
  void Flip();
  void Draw();
};

}  // namespace Games::Jelly
