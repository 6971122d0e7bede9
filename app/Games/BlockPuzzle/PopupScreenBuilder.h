#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace Games::BlockPuzzle {

// Makes a screen a pop-up: a dark layer over what is behind and a window in the middle, both
// animated in and out through the pop-up animation.
class PopupScreenBuilder {
 public:
  // Stretches the screen over its parent and returns the window, for its content.
  static engine::GameObject& Dress(engine::GameObject& screen, engine::Vector2 windowSize);
};

}  // namespace Games::BlockPuzzle
