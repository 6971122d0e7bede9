#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Games::Wave {

// Removes its obstacle group once the player has climbed far past it.
class WaveObstacleParent : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> player;

  void Start() override;

 private:
  void RemoveWhenLeftBehind();
};

}  // namespace Games::Wave
