#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

namespace Shell {

// The no-network screen: back to the portal by its buttons, once the network is back.
class NoNet : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Retry;

  void OnNonetClicked();
  // The re-check control: shows Retry when a network is reported, else a fresh screen.
  void NetChk();

 private:
  engine::EventToken retryClick_;
};

}  // namespace Shell
