#pragma once

namespace engine {

class RectTransform;

// The sizes a UI element asks of a layout along an axis (0 horizontal, 1 vertical): its
// layout group's when it has an enabled one, else its graphic's preferred size.
struct LayoutUtility {
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
};

}  // namespace engine
