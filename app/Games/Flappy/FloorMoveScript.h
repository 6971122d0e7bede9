#pragma once

#include "engine/scene/Behaviour.h"

namespace Games::Flappy {

// Slides the floor left and wraps it back, so that its repeating pattern seems endless.
class FloorMoveScript : public engine::Behaviour {
 public:
  // The floor's pattern repeats over this distance, so the wrap does not show.
  static constexpr float kWrapAt = -3.9f;

  void Update() override;
};

}  // namespace Games::Flappy
