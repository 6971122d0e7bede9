#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"

namespace engine {
class Animation;
class GameObject;
class Text;
}  // namespace engine

namespace Games::Jelly {

// The pieces the game's screens share: labels, buttons wired to an operation, and the small
// animations labels play.
class JellyWidgets {
 public:
  static const engine::Color kInk;
  static const engine::Color kShade;

  static engine::Text& Label(engine::GameObject& parent, const std::string& name,
                             const std::string& text, engine::Vector2 anchor, engine::Vector2 size,
                             float fontSize);
  static engine::Button& Button(engine::GameObject& parent, const std::string& name,
                                const std::string& caption, engine::Vector2 anchor,
                                engine::Vector2 size, engine::Color color);
  // An image laid over its parent, letting clicks through to it.
  static engine::GameObject& Overlay(engine::GameObject& parent, const std::string& name,
                                     engine::Color color);

  // Calls the operation on the target for as long as the target lives.
  template <typename T>
  static void Wire(engine::Button& button, T& target, void (T::*operation)()) {
    button.onClick.Add([target = engine::Ref<T>(&target), operation] {
      if (target) (target.Get()->*operation)();
    });
  }

  // A quick swell and back, the default clip.
  static engine::Animation& Pulse(engine::GameObject& object);
  // Pops up from nothing, stays a moment and goes; the object starts out of sight.
  static engine::Animation& Flash(engine::GameObject& object);
};

}  // namespace Games::Jelly
