#pragma once

#include "engine/scene/UiRevision.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lines its children up along one axis with spacing between them. Children keep their sizes
// unless the group controls them; spare room goes to children the group force-expands (their
// cells grow, and they sit in their cells by the child alignment) or, with none, to the
// alignment of the whole line.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) {
    spacing_ = spacing;
    UiRevision::Bump();
  }
  bool ChildForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool expand) {
    forceExpand_[0] = expand;
    UiRevision::Bump();
  }
  bool ChildForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool expand) {
    forceExpand_[1] = expand;
    UiRevision::Bump();
  }
  bool ChildControlWidth() const { return controlSize_[0]; }
  void SetChildControlWidth(bool control) {
    controlSize_[0] = control;
    UiRevision::Bump();
  }
  bool ChildControlHeight() const { return controlSize_[1]; }
  void SetChildControlHeight(bool control) {
    controlSize_[1] = control;
    UiRevision::Bump();
  }

  void SetLayout() override;
  float MinSize(int axis) const override { return TotalsAlong(axis).min; }
  float PreferredSize(int axis) const override { return TotalsAlong(axis).preferred; }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
  };
  Sizes SizesOf(const RectTransform& child, int axis) const;
  Sizes TotalsAlong(int axis) const;
  bool IsMainAxis(int axis) const { return (axis == 1) == vertical_; }
  void PlaceAcross(int axis, const std::vector<RectTransform*>& children);
  void PlaceAlong(int axis, const std::vector<RectTransform*>& children);

  bool vertical_;
  float spacing_ = 0;
  bool forceExpand_[2] = {true, true};
  bool controlSize_[2] = {false, false};
};

}  // namespace engine
