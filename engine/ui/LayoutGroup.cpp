/*
 * Supplies the geometry that layout groups share: which children take part, where a block of them
 * starts, and how one child is placed on one axis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& LayoutGroup::Rect() const {
  return RectTransform::Ensure(GetGameObject());
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
  std::vector<RectTransform*> children;
  for (const Transform* child : GetTransform().Children()) {
    GameObject& object = child->GetGameObject();
    // Inactive children and those without a RectTransform take up no cell.
    if (!object.ActiveInHierarchy()) continue;
    if (auto* rect = object.GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // The value is read as column + 3 * row: 5 gives column 2 and row 1, so factors 1 and 0.5.
  const int alignment = static_cast<int>(childAlignment_);
  return static_cast<float>(axis == 0 ? alignment % 3 : alignment / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + PaddingAlong(axis);
  const float surplus = Along(Rect().GetRect().Size(), axis) - required;
  // Size 200, padding 10 on each side and 100 required leave 80; centred, the start is 10 + 40 =
  // 50.
  return PaddingStart(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position,
                                    std::optional<float> size) {
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  Vector2 sizeDelta = child.SizeDelta();
  if (size) (axis == 0 ? sizeDelta.x : sizeDelta.y) = *size;
  child.SetSizeDelta(sizeDelta);
  const float length = Along(sizeDelta, axis);
  const Vector2 pivot = child.Pivot();
  Vector2 anchored = child.AnchoredPosition();
  if (axis == 0)
    anchored.x = position + length * pivot.x;
  else
    anchored.y = -position - length * (1 - pivot.y);
  child.SetAnchoredPosition(anchored);
}

}  // namespace engine
