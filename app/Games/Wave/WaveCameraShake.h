#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Games::Wave {

// Jolts the camera about its place for a moment, then puts it back.
class WaveCameraShake : public engine::Behaviour {
 public:
  float duration = 0;
  float magnitude = 0;

  engine::Routine Shake();
};

}  // namespace Games::Wave
