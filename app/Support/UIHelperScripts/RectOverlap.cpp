/*
 * Gathers the corners of an object's rectangles into one box in the frame's local space and
 * compares that box with the frame's rectangle.
 */
#include "app/Support/UIHelperScripts/RectOverlap.h"

#include <algorithm>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Support::UIHelperScripts {

bool OverlapsRect(const engine::GameObject& object, const engine::RectTransform& frame,
                  bool includeInactive) {
  // The box starts inside out, so the first corner replaces all four limits.
  constexpr float kFar = std::numeric_limits<float>::max();
  engine::Vector2 min{kFar, kFar};
  engine::Vector2 max{-kFar, -kFar};
  const engine::Transform& space = frame.GetTransform();
  for (auto* rect : object.GetComponentsInChildren<engine::RectTransform>(includeInactive)) {
    for (const engine::Vector3& corner : rect->GetWorldCorners()) {
      const engine::Vector3 point = space.InverseTransformPoint(corner);
      min = {std::min(min.x, point.x), std::min(min.y, point.y)};
      max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
  }
  // Still inside out: no rectangle was found, so nothing overlaps.
  if (min.x > max.x) return false;
  const engine::Rect area = frame.GetRect();
  // Boxes that merely share an edge count as overlapping.
  return !(max.x < area.XMin() || min.x > area.XMax() || min.y > area.YMax() ||
           max.y < area.YMin());
}

}  // namespace Support::UIHelperScripts
