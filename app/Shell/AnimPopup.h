#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Shell {

// A popup that pops in and then freezes the game behind it.
class AnimPopup : public engine::Behaviour {
 public:
  static constexpr float kDelay = 0.2f;
  static constexpr float kPunch = 0.1f;
  static constexpr float kPunchSeconds = 1.0f;
  static constexpr float kFreezeAfter = 1.0f;

  void Awake() override;

 private:
  engine::Routine PopIn();
};

}  // namespace Shell
