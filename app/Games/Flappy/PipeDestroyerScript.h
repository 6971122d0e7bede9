#pragma once

#include "engine/scene/Behaviour.h"

namespace Games::Flappy {

// Clears away the pipe pairs that have scrolled past.
class PipeDestroyerScript : public engine::Behaviour {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Games::Flappy
