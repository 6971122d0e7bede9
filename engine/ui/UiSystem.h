#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GuiLayer.h"

namespace engine {

class Canvas;
class UiPainter;

// The UI of one engine: its canvases, event system and immediate-mode layer. Made on first use
// (the first canvas or immediate-mode behaviour), it hooks into the frame (pointer events after
// input, OnGUI after routines) and into the renderer's overlay, and goes with its engine.
class UiSystem {
 public:
  static UiSystem& Current();
  UiSystem();
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  void AddCanvas(Canvas& canvas);
  // Enabled root canvases on active objects, bottom first: by sorting order, then by age.
  std::vector<Canvas*> RootCanvases();
  // Lays out every root canvas and brings its rectangles in step with their transforms, when
  // anything the UI counts has changed since the last time.
  void Refresh();
  // Refreshes, then what the canvases draw, listed again only after a change.
  const DrawList& CurrentDrawList();
  // Every canvas, then the immediate-mode layer on top.
  void Paint(UiPainter& painter);

  EventSystem& Events() { return events_; }
  GuiLayer& Gui() { return gui_; }

  void ProcessPointer();
  void RunImmediateGui();

 private:
  std::array<int, 2> systems_;
  std::vector<Ref<Canvas>> canvases_;
  std::uint64_t refreshedAt_ = 0;
  std::uint64_t listedAt_ = 0;
  DrawList drawList_;
  EventSystem events_;
  GuiLayer gui_;
};

}  // namespace engine
