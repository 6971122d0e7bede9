#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Games::Jelly {

// A see-through echo of the jelly that keeps the jelly's shape while it lasts.
class JPlayerHolderTransparent : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::GameObject> player_;
};

}  // namespace Games::Jelly
