#pragma once

#include "engine/scene/Behaviour.h"

namespace Shell {

// Sets up the engagement SDK once per run: made with the first scene and kept alive.
class EngagementSetUp : public engine::Behaviour {
 public:
  static EngagementSetUp& Create();

  void Awake() override;
  void Start() override;
};

}  // namespace Shell
