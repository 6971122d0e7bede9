#pragma once

#include "engine/scene/Behaviour.h"

namespace Games::Jelly {

// Spins its object about its own up axis.
class JRotation : public engine::Behaviour {
 public:
  static constexpr float kDegreesPerSecond = 150;

  void Update() override;
};

}  // namespace Games::Jelly
