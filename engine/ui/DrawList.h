#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiPainter.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

// The graphics of the root canvases in drawing order, bottom first: canvases by sorting
// order, then the hierarchy depth first in sibling order. It holds plain pointers and must be
// built again after any change the UI counts; a move alone keeps it, as clip boxes are taken
// from their masks when used.
class DrawList {
 public:
  struct Item {
    Graphic* graphic;
    GroupState group;
    int clip;  // index of the innermost mask above it in the clips, or -1
  };
  struct Clip {
    RectTransform* mask;
    int outer;  // the clip around this one, or -1
  };

  static DrawList Build(const std::vector<Canvas*>& canvases);
  const std::vector<Item>& Items() const { return items_; }
  void Paint(UiPainter& painter) const;
  // The topmost raycast target under the point that its groups let the pointer reach.
  Graphic* TopAt(Vector2 point) const;

 private:
  void Visit(const Transform& transform, RectTransform* rect, GroupState group, int clip);
  // Each clip's screen box, cut by the boxes around it.
  std::vector<Rect> ClipBoxes() const;

  std::vector<Item> items_;
  std::vector<Clip> clips_;
};

}  // namespace engine
