#pragma once

#include "engine/scene/Behaviour.h"

namespace Games::Jelly {

// The clean-up wall behind the jelly: whatever drifts into it is gone.
class JObjectDestroyer : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Games::Jelly
