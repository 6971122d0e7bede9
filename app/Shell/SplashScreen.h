#pragma once

#include "app/Shell/TimedOverlay.h"

namespace Shell {

// The short splash over the first screen.
class SplashScreen : public TimedOverlay {
 public:
  static constexpr float kShownSeconds = 1.5f;
  SplashScreen() : TimedOverlay(kShownSeconds) {}
};

}  // namespace Shell
