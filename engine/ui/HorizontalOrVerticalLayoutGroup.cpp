/*
 * Measures children and places them in a line on the main axis, and each on its own across it.
 * TotalsAlong answers the size queries and also tells PlaceAlong how much room is spare or short.
 * Totals and placement both take child sizes from SizesOf, so they must go on sharing it for the
 * cells to fill the line.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, int axis) const {
  Sizes sizes;
  // A controlled child is asked for its sizes, and its preferred size is raised to the minimum if
  // smaller. Otherwise its current size serves as both, so it can't be squeezed.
  if (controlSize_[axis]) {
    sizes.min = LayoutUtility::GetMinSize(child, axis);
    sizes.preferred = std::max(sizes.min, LayoutUtility::GetPreferredSize(child, axis));
  } else {
    sizes.min = sizes.preferred = Along(child.SizeDelta(), axis);
  }
  if (forceExpand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::TotalsAlong(
    int axis) const {
  const auto children = RectChildren();
  const float padding = PaddingAlong(axis);
  Sizes total{padding, padding, 0};
  for (const RectTransform* child : children) {
    const Sizes sizes = SizesOf(*child, axis);
    // Sizes add up along the line, while across it the largest child decides. Three children of 50
    // with spacing 10 and total padding 20 come to 20 + 180, less the trailing gap below, so 190.
    if (IsMainAxis(axis)) {
      total.min += sizes.min + spacing_;
      total.preferred += sizes.preferred + spacing_;
      total.flexible += sizes.flexible;
    } else {
      total.min = std::max(total.min, sizes.min + padding);
      total.preferred = std::max(total.preferred, sizes.preferred + padding);
      total.flexible = std::max(total.flexible, sizes.flexible);
    }
  }
  // Without children no spacing was added, so none may be taken off.
  if (IsMainAxis(axis) && !children.empty()) {
    total.min -= spacing_;
    total.preferred -= spacing_;
  }
  total.preferred = std::max(total.min, total.preferred);
  return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  const auto children = RectChildren();
  for (int axis = 0; axis < 2; ++axis) {
    if (IsMainAxis(axis))
      PlaceAlong(axis, children);
    else
      PlaceAcross(axis, children);
  }
}

void HorizontalOrVerticalLayoutGroup::PlaceAcross(int axis,
                                                  const std::vector<RectTransform*>& children) {
  const float size = Along(Rect().GetRect().Size(), axis);
  const float inner = size - PaddingAlong(axis);
  for (RectTransform* child : children) {
    const Sizes sizes = SizesOf(*child, axis);
    // With size 200 and padding 20, inner is 180: a child preferring 120 gets 120, or 180 if
    // flexible, and one with a minimum of 250 gets 250 and overflows. The inner max keeps the
    // clamp's bounds in order.
    const float required = std::clamp(
        inner, sizes.min, std::max(sizes.min, sizes.flexible > 0 ? size : sizes.preferred));
    const float start = StartOffset(axis, required);
    if (controlSize_[axis]) {
      SetChildAlongAxis(*child, axis, start, required);
    } else {
      // The child keeps its size and is aligned in its cell: a width of 100 centred in 180 starts
      // 40 in.
      const float inCell = (required - Along(child->SizeDelta(), axis)) * AlignmentOnAxis(axis);
      SetChildAlongAxis(*child, axis, start + inCell);
    }
  }
}

void HorizontalOrVerticalLayoutGroup::PlaceAlong(int axis,
                                                 const std::vector<RectTransform*>& children) {
  const float size = Along(Rect().GetRect().Size(), axis);
  const Sizes total = TotalsAlong(axis);
  float position = PaddingStart(axis);
  float perFlexible = 0;
  const float surplus = size - total.preferred;
  if (surplus > 0) {
    // With no flexible child the line moves as a whole; StartOffset adds the padding itself, so it
    // is taken off here. Otherwise the surplus is shared: 250 against a preferred 190 with three
    // shares widens each cell by 20.
    if (total.flexible == 0)
      position = StartOffset(axis, total.preferred - PaddingAlong(axis));
    else
      perFlexible = surplus / total.flexible;
  }
  // Between the two totals, all cells grow by the same fraction: size 150 with minimum 100 and
  // preferred 200 gives 0.5. Below the minimum it stays 0 and the line overflows. Equal totals are
  // handled apart to avoid dividing by zero.
  const float minToPreferred =
      total.min == total.preferred
          ? 0
          : Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
  for (RectTransform* child : children) {
    const Sizes sizes = SizesOf(*child, axis);
    const float cell =
        Mathf::Lerp(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * perFlexible;
    if (controlSize_[axis]) {
      SetChildAlongAxis(*child, axis, position, cell);
    } else {
      const float inCell = (cell - Along(child->SizeDelta(), axis)) * AlignmentOnAxis(axis);
      SetChildAlongAxis(*child, axis, position + inCell);
    }
    // Advances by the cell, not the child's own size, so spare room in a cell is kept.
    position += cell + spacing_;
  }
}

}  // namespace engine
