#pragma once

#include "app/Games/Helix/BaseSceneManager.h"

namespace Games::Helix {

// Follows the ball down, never up; on a finish in the animated variant it lifts once instead.
class MainCamera : public BaseSceneManager<MainCamera> {
 public:
  bool isFolloving = true;
  engine::Ref<engine::GameObject> ball;
  float Yoffset = 0;

  void GoUp();

  void LateUpdate() override;

 private:
  engine::Routine Lift();
};

}  // namespace Games::Helix
