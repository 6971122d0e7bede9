#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Games::Wave {

// Slides an obstacle part to and fro along x, or up and down along y.
class WaveMover : public engine::Behaviour {
 public:
  bool upDown = false;
  float delta = 0;
  float speed = 0;
  engine::Vector3 startPos;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace Games::Wave
