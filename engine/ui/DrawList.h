#pragma once

#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiPainter.h"

namespace engine {

class Canvas;
class Graphic;

// The graphics of the root canvases in drawing order, bottom first: canvases by sorting
// order, then the hierarchy depth first in sibling order. Built for one frame's painting or
// pointer hits; it holds plain pointers and must not outlive the frame.
class DrawList {
 public:
  struct Item {
    Graphic* graphic;
    GroupState group;
    std::optional<Rect> clip;  // screen box of the masks above it
  };

  static DrawList Build(const std::vector<Canvas*>& canvases);
  const std::vector<Item>& Items() const { return items_; }
  void Paint(UiPainter& painter) const;
  // The topmost raycast target under the point that its groups let the pointer reach.
  Graphic* TopAt(Vector2 point) const;

 private:
  void Visit(const Transform& transform, GroupState group, std::optional<Rect> clip);

  std::vector<Item> items_;
};

}  // namespace engine
