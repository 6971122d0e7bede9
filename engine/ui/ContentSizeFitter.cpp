/*
 * Sets the rectangle's size to the minimum or preferred size its content reports, one axis at a
 * time.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
  RectTransform& rect = RectTransform::Ensure(GetGameObject());
  // Width is set before height is measured, so a height that depends on width can use the new one.
  for (int axis = 0; axis < 2; ++axis) {
    if (fit_[axis] == FitMode::Unconstrained) continue;
    const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                      : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
  }
}

}  // namespace engine
