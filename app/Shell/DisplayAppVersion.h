#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Shell {

// The app-version label: the running version, or the one set on the screen.
class DisplayAppVersion : public engine::Behaviour {
 public:
  bool GetAppVersion = false;
  std::string Version_;

  void Awake() override;
};

}  // namespace Shell
