#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Games::Jelly {

// Reshapes the jelly between its wide-flat start form and the tall-thin form with x and y
// swapped: by a vertical swipe, or by the W and S keys.
class JPlayerScale : public engine::Behaviour {
 public:
  // Scale change per pixel of vertical finger travel per second.
  float speed = 0.5f;
  // Scale change per second while W or S is held.
  float computerSpeed = 0;
  engine::Vector3 startScale;
  engine::Vector3 endScale;
  engine::Vector3 tempScale;
  std::optional<engine::Touch> storedTouch;
  bool touching = false;

  void Awake() override;
  void Update() override;

 private:
  void TrackTouches();
  void Stretch(float amount);
};

}  // namespace Games::Jelly
