#pragma once

#include <vector>

namespace engine {

// Implemented beside Behaviour by components that draw with Gui: OnGUI runs once a frame,
// after the frame's updates and routines, for each such behaviour that is active and enabled.
class ImmediateGui {
 public:
  virtual ~ImmediateGui();
  virtual void OnGUI() = 0;
  // Every one not yet destroyed, oldest first: the frame visits these, not every behaviour.
  static const std::vector<ImmediateGui*>& All() { return all_; }

 protected:
  // Makes sure the engine's UI system, which runs OnGUI, exists.
  ImmediateGui();

 private:
  static inline std::vector<ImmediateGui*> all_;
};

}  // namespace engine
