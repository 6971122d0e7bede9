#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
  return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

Vector2 XY(Vector3 v) {
  return {v.x, v.y};
}

}  // namespace

RectTransform& RectTransform::Ensure(GameObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  return *object.AddComponent<RectTransform>();
}

const Canvas* RectTransform::DrivingCanvas() const {
  const Canvas* canvas = GetComponent<Canvas>();
  return canvas && canvas->IsRootCanvas() ? canvas : nullptr;
}

Rect RectTransform::ParentRect() const {
  const Transform* parent = GetTransform().GetParent();
  const auto* rect = parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
  return rect ? rect->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
  if (const Canvas* canvas = DrivingCanvas()) {
    const Vector2 size = canvas->RootSize();
    return {-size.x / 2, -size.y / 2, size.x, size.y};
  }
  const Vector2 parentSize = ParentRect().Size();
  const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::ReferencePoint() const {
  const Rect parent = ParentRect();
  return parent.Position() + Vector2::Scale(parent.Size(), Lerp(anchorMin_, anchorMax_, pivot_));
}

void RectTransform::Sync() {
  if (const Canvas* canvas = DrivingCanvas()) {
    canvas->PlaceRoot();
    return;
  }
  const Vector2 local = XY(GetTransform().LocalPosition());
  const Component* parent = GetTransform().GetParent();
  if (!placed_) {
    anchoredPosition_ = local - ReferencePoint();
  } else if (local != placedLocal_) {
    // Moved from outside: under the same parent against the reference the move was made from.
    anchoredPosition_ = local - (parent == placedParent_ ? placedReference_ : ReferencePoint());
  }
  Place();
}

void RectTransform::Place() {
  Transform& transform = GetTransform();
  const Vector2 reference = ReferencePoint();
  const Vector2 local = reference + anchoredPosition_;
  transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
  placed_ = true;
  placedLocal_ = local;
  placedReference_ = reference;
  placedParent_ = transform.GetParent();
}

void RectTransform::Refresh() {
  std::vector<RectTransform*> chain;
  for (const Transform* t = &GetTransform(); t; t = t->GetParent()) {
    auto* rect = t->GetGameObject().GetComponent<RectTransform>();
    if (!rect) break;
    chain.push_back(rect);
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

void RectTransform::RefreshTree() {
  Sync();
  for (Transform* child : GetTransform().Children()) {
    if (auto* rect = child->GetGameObject().GetComponent<RectTransform>()) rect->RefreshTree();
  }
}

Vector2 RectTransform::AnchoredPosition() {
  Refresh();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  Refresh();
  anchoredPosition_ = position;
  Place();
}

Vector3 RectTransform::AnchoredPosition3D() {
  const Vector2 position = AnchoredPosition();
  return {position.x, position.y, GetTransform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  Transform& transform = GetTransform();
  const Vector3 local = transform.LocalPosition();
  transform.SetLocalPosition({local.x, local.y, position.z});
  SetAnchoredPosition(XY(position));
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  Refresh();
  anchorMin_ = anchor;
  Place();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  Refresh();
  anchorMax_ = anchor;
  Place();
}

void RectTransform::SetPivot(Vector2 pivot) {
  Refresh();
  pivot_ = pivot;
  Place();
}

void RectTransform::SetSizeDelta(Vector2 size) {
  Refresh();
  sizeDelta_ = size;
  Place();
}

Vector2 RectTransform::OffsetMin() {
  return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() {
  return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
  const Vector2 change = offset - OffsetMin();
  sizeDelta_ -= change;
  SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(change, Vector2::One() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 change = offset - OffsetMax();
  sizeDelta_ += change;
  SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(change, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Vector2 parentSize = ParentRect().Size();
  Vector2 delta = sizeDelta_;
  if (axis == Axis::Horizontal)
    delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  else
    delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = GetRect();
  return {Vector3{r.XMin(), r.YMin()}, Vector3{r.XMin(), r.YMax()}, Vector3{r.XMax(), r.YMax()},
          Vector3{r.XMax(), r.YMin()}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
  Refresh();
  auto corners = GetLocalCorners();
  for (Vector3& corner : corners) corner = GetTransform().TransformPoint(corner);
  return corners;
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screen) {
  Refresh();
  return XY(GetTransform().InverseTransformPoint({screen.x, screen.y, 0}));
}

bool RectTransform::ContainsScreenPoint(Vector2 point) {
  const Rect r = GetRect();
  const Vector2 local = ScreenToLocalPoint(point);
  return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

}  // namespace engine
