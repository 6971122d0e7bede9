#pragma once

#include "engine/scene/Behaviour.h"

namespace Shell {

// An overlay that hides its own object a fixed game time after its screen is created.
class TimedOverlay : public engine::Behaviour {
 public:
  explicit TimedOverlay(float shownSeconds) : shownSeconds_(shownSeconds) {}
  void Awake() override;

 private:
  void Hide();

  float shownSeconds_;
};

}  // namespace Shell
