/*
 * Flattens the canvas hierarchies into a list of graphics, each with its group state and clip
 * index, then paints or searches that list. Build takes the canvases in the order given and adds
 * an object's graphics before those of its children. Paint therefore runs forwards, putting later
 * items on top, and TopAt runs backwards to meet the topmost first. Both compute the clip boxes
 * anew on each call, since masks may have moved since the build.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Rect ScreenBox(RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
  // A rotated rectangle has no fixed lowest or highest corner, so all of them are compared to get
  // the enclosing upright box.
  for (const Vector3& c : corners) {
    xMin = std::min(xMin, c.x);
    xMax = std::max(xMax, c.x);
    yMin = std::min(yMin, c.y);
    yMax = std::max(yMax, c.y);
  }
  return Rect::MinMax(xMin, yMin, xMax, yMax);
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float xMin = std::max(a.XMin(), b.XMin());
  const float yMin = std::max(a.YMin(), b.YMin());
  // Boxes that don't overlap give an empty box, not a negative one: 0 to 10 against 20 to 30
  // starts at 20 and also ends at 20.
  return Rect::MinMax(xMin, yMin, std::max(xMin, std::min(a.XMax(), b.XMax())),
                      std::max(yMin, std::min(a.YMax(), b.YMax())));
}

ScreenQuad QuadOf(const Rect& r) {
  return {Vector2{r.XMin(), r.YMin()}, Vector2{r.XMin(), r.YMax()}, Vector2{r.XMax(), r.YMax()},
          Vector2{r.XMax(), r.YMin()}};
}

bool Inside(const Rect& r, Vector2 p) {
  return p.x >= r.XMin() && p.x <= r.XMax() && p.y >= r.YMin() && p.y <= r.YMax();
}

}  // namespace

DrawList DrawList::Build(const std::vector<Canvas*>& canvases) {
  DrawList list;
  for (Canvas* canvas : canvases)
    list.Visit(canvas->GetTransform(), &canvas->GetRectTransform(), {}, -1);
  return list;
}

// The group and clip are passed by value, so what an object changes reaches its own subtree and
// not its siblings.
void DrawList::Visit(const Transform& transform, RectTransform* rect, GroupState group, int clip) {
  GameObject& object = transform.GetGameObject();
  if (!object.ActiveInHierarchy()) return;
  if (!rect) {
    // Rare: looked up here, and a mask gets the rectangle it cuts by.
    const auto* mask = object.GetComponent<RectMask2D>();
    if (mask && mask->IsEnabled())
      return Visit(transform, &RectTransform::Ensure(object), group, clip);
    for (const CanvasGroup* canvasGroup : object.GetComponents<CanvasGroup>())
      group = canvasGroup->Apply(group);
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
      if (graphic->IsEnabled()) items_.push_back({graphic, group, clip});
    }
    for (const Transform* child : transform.Children())
      Visit(*child, child->GetGameObject().GetComponent<RectTransform>(), group, clip);
    return;
  }
  const RectTransform::Parts& parts = rect->UiParts();
  for (const CanvasGroup* canvasGroup : parts.groups) group = canvasGroup->Apply(group);
  for (Graphic* graphic : parts.graphics) {
    if (graphic->IsEnabled()) items_.push_back({graphic, group, clip});
  }
  // The clip is added after the object's own graphics, so a mask cuts its children but not itself.
  if (parts.mask && parts.mask->IsEnabled()) {
    clips_.push_back({rect, clip});
    clip = static_cast<int>(clips_.size()) - 1;
  }
  const auto& children = transform.Children();
  const auto& childRects = rect->ChildRects();
  // Both lists are read by the same index and must stay in step; a null rectangle sends the child
  // through the lookup branch above.
  for (std::size_t i = 0; i < children.size(); ++i) Visit(*children[i], childRects[i], group, clip);
}

std::vector<Rect> DrawList::ClipBoxes() const {
  std::vector<Rect> boxes;
  boxes.reserve(clips_.size());
  for (const Clip& clip : clips_) {
    const Rect box = ScreenBox(*clip.mask);
    // A mask is added before its descendants are visited, so the outer index is always the smaller
    // one and its box, already cut by those around it, is ready.
    boxes.push_back(clip.outer < 0 ? box
                                   : Intersect(boxes[static_cast<std::size_t>(clip.outer)], box));
  }
  return boxes;
}

void DrawList::Paint(UiPainter& painter) const {
  const std::vector<Rect> boxes = ClipBoxes();
  for (const Item& item : items_) {
    const bool clipped = item.clip >= 0;
    // Each clipped item pushes and pops its own clip, leaving none behind for the next item.
    if (clipped) painter.PushClip(QuadOf(boxes[static_cast<std::size_t>(item.clip)]));
    item.graphic->Paint(painter, item.group.alpha);
    if (clipped) painter.PopClip();
  }
}

Graphic* DrawList::TopAt(Vector2 point) const {
  const std::vector<Rect> boxes = ClipBoxes();
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (!it->graphic->RaycastTarget() || !it->group.blocksRaycasts) continue;
    // A part hidden by a mask must not catch the pointer, so the search goes on to the graphics
    // beneath.
    if (it->clip >= 0 && !Inside(boxes[static_cast<std::size_t>(it->clip)], point)) continue;
    if (it->graphic->GetRectTransform().ContainsScreenPoint(point)) return it->graphic;
  }
  return nullptr;
}

}  // namespace engine
