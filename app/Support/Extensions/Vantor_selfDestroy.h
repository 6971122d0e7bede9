#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Support {

// Removes its object, or only switches it off, a while after each time it is enabled.
class Vantor_selfDestroy : public engine::Behaviour {
 public:
  bool shouldDisable = false;
  float triggerTimer = 0.5f;

  void OnEnable() override;

 private:
  engine::Routine DisableLater();
};

}  // namespace Support
