#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

namespace Shell {

// The game-loader scene "1": replaces every scene with the mini-game stored under "Scean",
// spinning its logo until the game takes over.
class Sceanload : public engine::Behaviour {
 public:
  static constexpr float kLogoDegreesPerSecond = -150;
  static constexpr int kLoadPriority = 100;

  engine::Ref<engine::GameObject> Logo;

  void Awake() override;
  void Update() override;
};

}  // namespace Shell
