#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Shell {

// The few shapes the shell's screens are made of: a canvas, full-size panels, labels and
// buttons, each placed by its anchors in the parent.
class ScreenBuilder {
 public:
  static engine::GameObject& Canvas(const std::string& name, int sortingOrder = 0);
  static void MakeCanvas(engine::GameObject& object, int sortingOrder);
  static engine::GameObject& Panel(engine::GameObject& parent, const std::string& name,
                                   engine::Color color);
  // A label centred on the anchor point, size in reference units.
  static engine::Text& Label(engine::GameObject& parent, const std::string& name,
                             const std::string& text, engine::Vector2 anchor, engine::Vector2 size,
                             float fontSize = 28);
  static engine::Button& Button(engine::GameObject& parent, const std::string& name,
                                const std::string& caption, engine::Vector2 anchor,
                                engine::Vector2 size);
};

}  // namespace Shell
