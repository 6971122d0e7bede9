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
  for (Canvas* canvas : canvases) list.Visit(canvas->GetTransform(), {}, std::nullopt);
  return list;
}

void DrawList::Visit(const Transform& transform, GroupState group, std::optional<Rect> clip) {
  GameObject& object = transform.GetGameObject();
  if (!object.ActiveInHierarchy()) return;
  for (const CanvasGroup* canvasGroup : object.GetComponents<CanvasGroup>()) {
    group = canvasGroup->Apply(group);
  }
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (graphic->IsEnabled()) items_.push_back({graphic, group, clip});
  }
  const auto* mask = object.GetComponent<RectMask2D>();
  if (mask && mask->IsEnabled()) {
    const Rect box = ScreenBox(RectTransform::Ensure(object));
    clip = clip ? Intersect(*clip, box) : box;
  }
  for (const Transform* child : transform.Children()) Visit(*child, group, clip);
}

void DrawList::Paint(UiPainter& painter) const {
  for (const Item& item : items_) {
    if (item.clip) painter.PushClip(QuadOf(*item.clip));
    item.graphic->Paint(painter, item.group.alpha);
    if (item.clip) painter.PopClip();
  }
}

Graphic* DrawList::TopAt(Vector2 point) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (!it->graphic->RaycastTarget() || !it->group.blocksRaycasts) continue;
    if (it->clip && !Inside(*it->clip, point)) continue;
    if (it->graphic->GetRectTransform().ContainsScreenPoint(point)) return it->graphic;
  }
  return nullptr;
}

}  // namespace engine
