#pragma once

#include "engine/scene/Behaviour.h"

namespace Shell {

// Keeps an image turning clockwise.
class ImageRotate : public engine::Behaviour {
 public:
  static constexpr float kDegreesPerSecond = -200;
  void Update() override;
};

}  // namespace Shell
