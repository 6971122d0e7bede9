/*
 * Works out a rectangle from its parent's size and keeps the transform's local position matched to
 * it. Two stamps limit the work: Linked() looks up neighbours again when the structure revision
 * changes, and Cached() recomputes the size when the general revision changes. Setters first
 * refresh, then store the value, then call Place(), which writes the transform and remembers what
 * it wrote. Sync() and TakeInMove() compare the transform with that record to find moves made
 * elsewhere and turn them into a new anchored position.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/UiRevision.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"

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

const RectTransform::Links& RectTransform::Linked() const {
  const std::uint64_t now = UiRevision::Structure();
  // The returned reference points into this object, and its contents are replaced on the first
  // call after a structure change.
  if (links_.structure == now) return links_;
  // From here on, changes around the rectangle are counted, so what is looked up stays true.
  GetTransform().uiElement_ = true;
  const Canvas* canvas = GetComponent<Canvas>();
  links_.drivingCanvas = canvas && canvas->IsRootCanvas() ? canvas : nullptr;
  const Transform* parent = GetTransform().GetParent();
  links_.parent = parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
  links_.layoutGroup = GetComponent<LayoutGroup>();
  links_.parts = {GetGameObject().GetComponents<CanvasGroup>(),
                  GetGameObject().GetComponents<Graphic>(), GetComponent<RectMask2D>()};
  links_.children.clear();
  for (const Transform* child : GetTransform().Children())
    links_.children.push_back(child->GetGameObject().GetComponent<RectTransform>());
  links_.structure = now;
  return links_;
}

// Asks the parent for its rectangle in turn, so a stale chain is recomputed up to the driving
// canvas or the topmost linked rectangle.
const RectTransform::Cache& RectTransform::Cached() const {
  const std::uint64_t now = UiRevision::Current();
  if (cache_.revision == now) return cache_;
  const Links& links = Linked();
  if (links.drivingCanvas) {
    const Vector2 size = links.drivingCanvas->RootSize();
    cache_.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
  } else {
    // With a parent 800 wide, anchors at 0 and 1 and a size delta of -20, the width is 780, and a
    // pivot of 0.5 puts the left edge at -390. Without a parent rectangle the size is the size
    // delta alone.
    const Vector2 parentSize = links.parent ? links.parent->GetRect().Size() : Vector2{};
    const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    cache_.rect = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  }
  cache_.revision = now;
  return cache_;
}

// Counts the change, so rectangles that depend on this one are worked out again.
template <typename T>
void RectTransform::Change(T& field, T value) {
  // Comes before the store so that a pending outside move is converted with the old anchors and
  // pivot. Afterwards the reference point may differ and the same move would give another anchored
  // position.
  Refresh();
  if (field != value) {
    field = value;
    UiRevision::Bump();
  }
  // Runs even when the value is unchanged, and after the bump, so the reference point is taken
  // from current sizes.
  Place();
}

bool RectTransform::PlacedByLayout() const {
  const RectTransform* parent = Linked().parent;
  const LayoutGroup* group = parent ? parent->Linked().layoutGroup : nullptr;
  return group && group->IsEnabled();
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = Linked().parent;
  return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
  return Cached().rect;
}

Vector2 RectTransform::ReferencePoint() const {
  const Rect parent = ParentRect();
  // The pivot picks the point between the anchors. With a parent spanning -400 to 400, anchors 0
  // and 1 and a pivot of 0.25, the reference is -200.
  return parent.Position() + Vector2::Scale(parent.Size(), Lerp(anchorMin_, anchorMax_, pivot_));
}

// Does nothing when already synced at this revision. Ancestors must be synced first, which
// Refresh() and RefreshTree() see to.
void RectTransform::Sync() {
  if (syncedAt_ == UiRevision::Current()) return;
  if (const Canvas* canvas = DrivingCanvas()) {
    // The root's placement depends on the scale of whatever holds it.
    for (Transform* t = &GetTransform(); t; t = t->GetParent()) t->uiElement_ = t->uiHolder_ = true;
    canvas->PlaceRoot();
    syncedAt_ = UiRevision::Current();
    return;
  }
  const Vector2 local = XY(GetTransform().LocalPosition());
  const Component* parent = GetTransform().GetParent();
  if (!placed_) {
    // Before the first placement there is no record to compare with, so the transform's present
    // position is adopted as it stands.
    anchoredPosition_ = local - ReferencePoint();
  } else if (local != placedLocal_) {
    // Moved from outside: under the same parent against the reference the move was made from.
    anchoredPosition_ = local - (parent == placedParent_ ? placedReference_ : ReferencePoint());
  }
  // Needed even without an outside move, since a resized parent shifts the reference. If it goes
  // from 0 to 50 with an anchored position of 10, the local position goes from 10 to 60.
  Place();
  syncedAt_ = UiRevision::Current();
}

void RectTransform::Place() {
  Transform& transform = GetTransform();
  transform.uiElement_ = true;
  transform.uiLaidOut_ = PlacedByLayout();
  const Vector2 reference = ReferencePoint();
  const Vector2 local = reference + anchoredPosition_;
  // Only x and y come from the layout; z stays as the transform has it.
  transform.PlaceForUi({local.x, local.y, transform.LocalPosition().z});
  placed_ = true;
  placedLocal_ = local;
  placedReference_ = reference;
  placedParent_ = transform.GetParent();
}

void RectTransform::TakeInMove() {
  // A root canvas places its own rectangle, so a move there is not turned into an anchored
  // position.
  if (!placed_ || DrivingCanvas()) return;
  const Vector2 local = XY(GetTransform().LocalPosition());
  if (local == placedLocal_) return;
  // The stored reference still holds because this path runs only while the revision is the one
  // last synced.
  anchoredPosition_ = local - placedReference_;
  Place();
}

void RectTransform::Refresh() {
  if (syncedAt_ == UiRevision::Current()) return TakeInMove();
  // Collected from this rectangle upwards, then synced in reverse so each parent is in place
  // before its child. The chain ends at the first ancestor whose direct parent has no rectangle.
  std::vector<RectTransform*> chain{this};
  while (RectTransform* parent = chain.back()->Linked().parent) chain.push_back(parent);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

void RectTransform::RefreshTree() {
  Sync();
  const auto& children = Linked().children;
  // The list is a reference into links_, which a structure change during the descent would refill,
  // so the size and element are read afresh at each step.
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i]) children[i]->RefreshTree();
  }
}

Vector2 RectTransform::AnchoredPosition() {
  Refresh();
  return anchoredPosition_;
}

// A move changes no size, so it is counted only when a layout group would put the rectangle back.
void RectTransform::SetAnchoredPosition(Vector2 position) {
  if (PlacedByLayout()) return Change(anchoredPosition_, position);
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
  // Writes z alone, keeping x and y, so this does not look like an outside move. The placement
  // that follows carries the new z over.
  transform.SetLocalPosition({local.x, local.y, position.z});
  SetAnchoredPosition(XY(position));
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  Change(anchorMin_, anchor);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  Change(anchorMax_, anchor);
}

void RectTransform::SetPivot(Vector2 pivot) {
  Change(pivot_, pivot);
}

void RectTransform::SetSizeDelta(Vector2 size) {
  Change(sizeDelta_, size);
}

Vector2 RectTransform::OffsetMin() {
  return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() {
  return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

// Moves the lower-left corner and leaves the upper-right where it was. With anchored position 10,
// size delta 100 and pivot 0.5 the offsets are -40 and 60; setting the minimum to -20 gives size
// delta 80 and anchored position 20, so the maximum is still 60.
void RectTransform::SetOffsetMin(Vector2 offset) {
  const Vector2 change = offset - OffsetMin();
  sizeDelta_ -= change;
  // The size delta was written directly, so the bump is what makes cached rectangles recompute
  // before the position is set.
  UiRevision::Bump();
  SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(change, Vector2::One() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 change = offset - OffsetMax();
  sizeDelta_ += change;
  UiRevision::Bump();
  // The lower-left corner stays put here, so the pivot moves by its own share of the change.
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
  // Uses the transforms as they stand, hence the refresh above.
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
  // Points exactly on an edge count as inside.
  return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

}  // namespace engine
