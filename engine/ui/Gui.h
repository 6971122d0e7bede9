#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Rect.h"

namespace engine {

// Immediate-mode controls, callable only from ImmediateGui::OnGUI. Rectangles are in GUI
// coordinates: pixels from the top-left corner, y down; inside a window, from the window's.
struct Gui {
  // Draws a window and, inside it, whatever contents draws; returns the rectangle.
  static Rect Window(int id, Rect rect, const std::function<void(int)>& contents,
                     std::string_view title);
  // A window whose controls alone react to the pointer while it shows.
  static Rect ModalWindow(int id, Rect rect, const std::function<void(int)>& contents,
                          std::string_view title);
  static void Label(Rect rect, std::string_view text);
  // True on the frame it is clicked.
  static bool Button(Rect rect, std::string_view text);
};

}  // namespace engine
