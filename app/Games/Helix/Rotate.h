#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Games::Helix {

// Turns its object about the vertical at 100 degrees a second.
class Rotate : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Vector3 angles_;
};

}  // namespace Games::Helix
