#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/UiRevision.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/UiPainter.h"

namespace engine {

class RectTransform;

// Places the active children of its object inside its rectangle, less the padding, every
// layout pass while enabled. Children it places are anchored at the group's top-left corner.
// Axes are numbered 0 (horizontal) and 1 (vertical).
class LayoutGroup : public Behaviour {
 public:
  RectOffset Padding() const { return padding_; }
  void SetPadding(RectOffset padding) {
    padding_ = padding;
    UiRevision::Bump();
  }
  TextAnchor ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment) {
    childAlignment_ = alignment;
    UiRevision::Bump();
  }

  virtual void SetLayout() = 0;
  // What the group needs to hold its children, padding included.
  virtual float MinSize(int axis) const = 0;
  virtual float PreferredSize(int axis) const = 0;

 protected:
  RectTransform& Rect() const;
  std::vector<RectTransform*> RectChildren() const;
  float PaddingAlong(int axis) const {
    return axis == 0 ? padding_.Horizontal() : padding_.Vertical();
  }
  float PaddingStart(int axis) const { return axis == 0 ? padding_.left : padding_.top; }
  // 0 for the left or top, 0.5 centre, 1 right or bottom.
  float AlignmentOnAxis(int axis) const;
  // Where content of the given size starts, from the left or top edge, after alignment.
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Puts the child at a distance from the left or top edge, sized when a size is given.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position,
                                std::optional<float> size = std::nullopt);
  static float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
