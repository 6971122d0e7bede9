#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask2D;
class LayoutGroup;
class GameObject;

// The rectangle of a UI object, laid out in its parent's rectangle by anchors, pivot, anchored
// position and size delta. It sits beside the object's Transform and keeps the transform's local
// position in step: moving the transform moves the anchored position, and a parent that changes
// size moves its anchored children. A root canvas drives its own rectangle to the screen, so
// world units under it are screen pixels.
class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal, Vertical };
  // The UI components beside the rectangle that the draw list asks for.
  struct Parts {
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;
    const RectMask2D* mask = nullptr;
  };

  // The object's rectangle, added when it has none.
  static RectTransform& Ensure(GameObject& object);

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot);
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size);
  // The pivot's offset from the anchor reference point, in the parent's units.
  Vector2 AnchoredPosition();
  void SetAnchoredPosition(Vector2 position);
  Vector3 AnchoredPosition3D();
  void SetAnchoredPosition3D(Vector3 position);
  // Corners relative to the anchor corners.
  Vector2 OffsetMin();
  void SetOffsetMin(Vector2 offset);
  Vector2 OffsetMax();
  void SetOffsetMax(Vector2 offset);
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // In local units, relative to the pivot.
  Rect GetRect() const;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners();
  // A screen point in local units (relative to the pivot), for a flat canvas.
  Vector2 ScreenToLocalPoint(Vector2 screen);
  // True when the screen point lies inside the rectangle as it appears on screen.
  bool ContainsScreenPoint(Vector2 point);

  // The parent's rectangle, or an empty one when the parent has none.
  Rect ParentRect() const;
  // Brings the transform in step with the rectangle, and every ancestor's before it.
  void Refresh();
  // Brings this rectangle and every one below it in step, parents first.
  void RefreshTree();
  // Both kept until the next change of structure.
  const Parts& UiParts() const { return Linked().parts; }
  // The rectangle of each child of the transform, in sibling order: null for a child without one.
  const std::vector<RectTransform*>& ChildRects() const { return Linked().children; }

 private:
  // The rectangles around this one, looked up again only after a change of structure.
  struct Links {
    std::uint64_t structure = 0;
    const Canvas* drivingCanvas = nullptr;
    RectTransform* parent = nullptr;
    std::vector<RectTransform*> children;
    const LayoutGroup* layoutGroup = nullptr;
    Parts parts;
  };
  // The rectangle, worked out again only after a change the UI counts.
  struct Cache {
    std::uint64_t revision = 0;
    Rect rect;
  };
  const Links& Linked() const;
  const Cache& Cached() const;
  template <typename T>
  void Change(T& field, T value);
  // Whether a layout group places this rectangle, so that a move of it is undone by layout.
  bool PlacedByLayout() const;
  const Canvas* DrivingCanvas() const { return Linked().drivingCanvas; }
  Vector2 ReferencePoint() const;
  // Takes in an outside move of the transform, then writes the local position from the anchors.
  void Sync();
  // Takes in a move made from outside since the last placement. Such a move is counted only
  // where a layout or a canvas depends on it, so it is taken in when the rectangle is next used.
  void TakeInMove();
  void Place();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  Vector2 anchoredPosition_;
  // What the last placement wrote, to tell outside moves and re-parenting apart.
  bool placed_ = false;
  Vector2 placedLocal_;
  Vector2 placedReference_;
  const Component* placedParent_ = nullptr;
  std::uint64_t syncedAt_ = 0;
  mutable Links links_;
  mutable Cache cache_;
};

}  // namespace engine
