/*
 * Answers size queries by asking the object's enabled layout group first. The group's own answer
 * is final: graphics on the same object are then not consulted.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const LayoutGroup* GroupOf(const RectTransform& rect) {
  const auto* group = rect.GetComponent<LayoutGroup>();
  return group && group->IsEnabled() ? group : nullptr;
}

float GraphicPreferred(const RectTransform& rect, int axis) {
  float size = 0;
  // The largest enabled graphic decides, axis by axis: widths of 80 and 120 give 120. With no
  // enabled graphic the result is 0.
  for (const Graphic* graphic : rect.GetGameObject().GetComponents<Graphic>()) {
    if (!graphic->IsEnabled()) continue;
    const Vector2 preferred = graphic->PreferredSize();
    size = std::max(size, axis == 0 ? preferred.x : preferred.y);
  }
  return size;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  const LayoutGroup* group = GroupOf(rect);
  // Graphics set no minimum, so without a group it is 0.
  return group ? group->MinSize(axis) : 0;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  const LayoutGroup* group = GroupOf(rect);
  return group ? group->PreferredSize(axis) : GraphicPreferred(rect, axis);
}

}  // namespace engine
