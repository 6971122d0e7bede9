#pragma once

namespace engine {

// Implemented beside Behaviour by components that draw with Gui: OnGUI runs once a frame,
// after the frame's updates and routines, for each such behaviour that is active and enabled.
class ImmediateGui {
 public:
  virtual ~ImmediateGui() = default;
  virtual void OnGUI() = 0;

 protected:
  // Makes sure the engine's UI system, which runs OnGUI, exists.
  ImmediateGui();
};

}  // namespace engine
