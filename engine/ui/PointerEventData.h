#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// The pointer as the event system hands it to controls, in screen pixels.
struct PointerEventData {
  Vector2 position;
  Vector2 delta;  // since the previous frame
  Vector2 pressPosition;
  Ref<GameObject> pressedObject;  // what the pointer went down on
  bool dragging = false;
};

}  // namespace engine
