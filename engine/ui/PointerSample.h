#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class InputState;

// The one pointer the UI follows this frame: touch 0 while there is one, else mouse button 0.
struct PointerSample {
  Vector2 position;
  bool down = false;  // went down this frame
  bool held = false;
  bool up = false;  // went up this frame

  static PointerSample Read(const InputState& input);
};

}  // namespace engine
