#pragma once

namespace Games::Rings {

class UIManager;

// The screen's canvases, labels and buttons, each handed to the screen manager and wired to
// its operations.
class RingsHud {
 public:
  static void Build(UIManager& ui);
};

}  // namespace Games::Rings
