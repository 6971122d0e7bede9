#pragma once

#include "engine/scene/Behaviour.h"

namespace Games::Helix {

// Turns its object about its own vertical at 90 degrees a second.
class Rotateflipflop : public engine::Behaviour {
 public:
  void Update() override;
};

}  // namespace Games::Helix
