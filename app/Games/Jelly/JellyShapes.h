#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace Games::Jelly {

// The flat-shaded blocks the play field is made of.
class JellyShapes {
 public:
  // A child of parent (or a root when parent is null) at a local position.
  static engine::GameObject& Child(engine::GameObject* parent, const std::string& name,
                                   engine::Vector3 at);
  // A box of the given size and colour, centred on the child's position.
  static engine::GameObject& Block(engine::GameObject* parent, const std::string& name,
                                   engine::Vector3 at, engine::Vector3 size, engine::Color color);
  static engine::GameObject& Ball(engine::GameObject* parent, const std::string& name,
                                  engine::Vector3 at, float radius, engine::Color color);
};

}  // namespace Games::Jelly
