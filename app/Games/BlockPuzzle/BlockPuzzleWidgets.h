#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Games::BlockPuzzle {

// The pieces the game's screens are made of, in the game's colours, placed by anchor points in
// their parent, sizes in canvas units.
class BlockPuzzleWidgets {
 public:
  static engine::GameObject& Child(engine::GameObject& parent, const std::string& name,
                                   engine::Vector2 anchor, engine::Vector2 size);
  static engine::GameObject& FullScreen(engine::GameObject& parent, const std::string& name,
                                        engine::Color color);
  static engine::Image& Box(engine::GameObject& parent, const std::string& name,
                            engine::Vector2 anchor, engine::Vector2 size, engine::Color color);
  static engine::Text& Label(engine::GameObject& parent, const std::string& name,
                             const std::string& text, engine::Vector2 anchor, engine::Vector2 size,
                             float fontSize, engine::Color color, bool bold = false);
  static engine::Button& Button(engine::GameObject& parent, const std::string& name,
                                const std::string& caption, engine::Vector2 anchor,
                                engine::Vector2 size, engine::Color color);

  // Calls the target's operation on each click, for as long as the target lives.
  template <typename T>
  static void Wire(engine::Button& button, T& target, void (T::*operation)()) {
    OnClick(button, [ref = engine::Ref<T>(&target), operation] {
      if (ref) (ref.Get()->*operation)();
    });
  }
  static void OnClick(engine::Button& button, std::function<void()> action);
};

}  // namespace Games::BlockPuzzle
