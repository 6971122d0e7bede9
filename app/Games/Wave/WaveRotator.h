#pragma once

#include "engine/scene/Behaviour.h"

namespace Games::Wave {

// Spins an obstacle part about its local z axis.
class WaveRotator : public engine::Behaviour {
 public:
  float rotation = 45;  // degrees per second

  void Update() override;
};

}  // namespace Games::Wave
