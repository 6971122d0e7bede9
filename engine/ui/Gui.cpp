/*
 * Forwards the static GUI calls to the current UI system's GuiLayer. Each goes through Layer,
 * which throws outside a GUI frame before anything is recorded, and both kinds of window share
 * OpenWindow.
 */
#include "engine/ui/Gui.h"

#include <stdexcept>

#include "engine/ui/GuiLayer.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

GuiLayer& Layer() {
  GuiLayer& layer = UiSystem::Current().Gui();
  if (!layer.InFrame())
    throw std::logic_error("You can only call GUI functions from inside OnGUI.");
  return layer;
}

Rect OpenWindow(int id, Rect rect, const std::function<void(int)>& contents, std::string_view title,
                bool modal) {
  GuiLayer& layer = Layer();
  layer.BeginWindow(rect, title, modal);
  // The window must be closed even when its contents throw, or later controls would be placed
  // relative to it. The exception still reaches the caller. Empty contents leave just the frame
  // and title.
  try {
    if (contents) contents(id);
  } catch (...) {
    layer.EndWindow();
    throw;
  }
  layer.EndWindow();
  return rect;
}

}  // namespace

Rect Gui::Window(int id, Rect rect, const std::function<void(int)>& contents,
                 std::string_view title) {
  return OpenWindow(id, rect, contents, title, false);
}

Rect Gui::ModalWindow(int id, Rect rect, const std::function<void(int)>& contents,
                      std::string_view title) {
  return OpenWindow(id, rect, contents, title, true);
}

void Gui::Label(Rect rect, std::string_view text) {
  Layer().Label(rect, text);
}

bool Gui::Button(Rect rect, std::string_view text) {
  return Layer().Button(rect, text);
}

}  // namespace engine
