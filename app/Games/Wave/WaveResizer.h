#pragma once

#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Games::Wave {

// Pulses an obstacle part between its own scale and maxScale, over and over.
class WaveResizer : public engine::Behaviour {
 public:
  engine::Vector3 maxScale = engine::Vector3::One();
  float speed = 1;
  float duration = 1;
  bool repeat = false;
  engine::Vector3 minScale = engine::Vector3::One();

  void Start() override;

 private:
  engine::Routine Pulse();
  engine::Routine Resize(engine::Vector3 from, engine::Vector3 to);
  // Colliders take their shape from the scale only when built.
  void RefitColliders();
};

}  // namespace Games::Wave
