#pragma once

#include "app/Shell/TimedOverlay.h"

namespace Shell {

// The long splash over the first screen.
class spl : public TimedOverlay {
 public:
  static constexpr float kShownSeconds = 5.0f;
  spl() : TimedOverlay(kShownSeconds) {}
};

}  // namespace Shell
