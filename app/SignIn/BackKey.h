#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

namespace SignIn {

// A component that acts when the device's back key goes down.
class BackKey : public engine::Behaviour {
 public:
  void Update() override;

 protected:
  virtual void OnBack() = 0;
  static void Show(const engine::Ref<engine::GameObject>& panel, bool shown);
};

}  // namespace SignIn
