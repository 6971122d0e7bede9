#pragma once

#include "engine/scene/Behaviour.h"

namespace Support {

// Makes its object survive scene changes.
class PersistentMarker : public engine::Behaviour {
 public:
  void Awake() override;
};

}  // namespace Support
