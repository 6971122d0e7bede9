#pragma once

namespace engine {
class GameObject;
}

namespace Games::Shared {

// How every screen is shown and hidden: on top, through its pop-up animation when it has one,
// and recorded in the screen stack.
class ExtentionMethods {
 public:
  static void Activate(engine::GameObject& obj);
  static void Deactivate(engine::GameObject& obj);
  // The pop-up animation's add (remove) step alone, when the object has one.
  static void OnWindowActivateLoad(engine::GameObject& obj);
  static void OnWindowRemove(engine::GameObject& obj);
};

}  // namespace Games::Shared
