#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/PointerSample.h"
#include "engine/ui/UiPainter.h"

namespace engine {

// The immediate-mode layer of one engine: what this frame's OnGUI calls drew, and which button
// the pointer went down on. Rectangles are in GUI coordinates: pixels from the top-left corner
// of the screen (or of the open window), y down. It is drawn above every canvas.
class GuiLayer {
 public:
  void BeginFrame(const PointerSample& pointer, float screenHeight);
  void EndFrame();
  bool InFrame() const { return inFrame_; }

  void BeginWindow(Rect rect, std::string_view title, bool modal);
  void EndWindow();
  void Label(Rect rect, std::string_view text);
  // True on the frame the pointer is released over the button it went down on.
  bool Button(Rect rect, std::string_view text);

  void Paint(UiPainter& painter) const;

 private:
  enum class Kind { Window, Label, Button };
  struct Command {
    Kind kind;
    Rect rect;  // GUI coordinates, on the screen
    std::string text;
  };
  struct OpenWindow {
    Vector2 origin;
    bool modal;
  };

  Rect OnScreen(Rect rect) const;
  bool PointerIn(const Rect& screenRect) const;
  bool BlockedByModal() const;
  ScreenQuad QuadOf(const Rect& rect) const;

  std::vector<Command> commands_;
  std::vector<OpenWindow> windows_;
  PointerSample pointer_;
  float screenHeight_ = 0;
  bool inFrame_ = false;
  int nextControl_ = 0;
  std::optional<int> hotControl_;
  bool modalShown_ = false;     // this frame
  bool modalWasShown_ = false;  // last frame: controls outside it do not react
};

}  // namespace engine
