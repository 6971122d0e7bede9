/*
 * Keeps a value within its range and mirrors it in the anchors of the fill and the handle. Value
 * changes go through Set, which clamps, stores, updates the visuals and then notifies; a pointer
 * position gets there as a fraction of the track's length. Direction picks the axis and whether
 * that fraction is mirrored, so changing it moves the visuals but not the value.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"

namespace engine {

void Slider::SetMinValue(float value) {
  minValue_ = value;
  Set(value_, true);
  // Needed even when Set returns early, as the value's place can move while it still fits: 5 in 0
  // to 10 sits at 0.5, but at 0.75 once the minimum is -10.
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

float Slider::Clamped(float value) const {
  // The bounds may be given in reverse, so they are ordered before clamping.
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  const float clamped = Mathf::Clamp(value, low, high);
  return wholeNumbers_ ? Mathf::Round(clamped) : clamped;
}

float Slider::NormalizedValue() const {
  return Mathf::Approximately(minValue_, maxValue_)
             ? 0
             : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
  SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::Set(float value, bool notify) {
  const float clamped = Clamped(value);
  // A drag that yields the same value again, as whole numbers often do, raises no event.
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

int Slider::AxisIndex() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

// The fill spans from the start edge to the value; the handle's anchors sit at the value.
void Slider::UpdateVisuals() {
  const int axis = AxisIndex();
  const float at = NormalizedValue();
  // Works on a copy and replaces one axis, so the anchors across the slider stay as they were set.
  auto along = [axis](Vector2 v, float value) {
    (axis == 0 ? v.x : v.y) = value;
    return v;
  };
  if (RectTransform* fill = fillRect_.Get()) {
    // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
    fill->SetAnchorMin(along(fill->AnchorMin(), Reversed() ? 1 - at : 0));
    fill->SetAnchorMax(along(fill->AnchorMax(), Reversed() ? 1 : at));
  }
  if (RectTransform* handle = handleRect_.Get()) {
    const float place = Reversed() ? 1 - at : at;
    handle->SetAnchorMin(along(handle->AnchorMin(), place));
    handle->SetAnchorMax(along(handle->AnchorMax(), place));
  }
}

void Slider::SetFromPointer(Vector2 screen) {
  const RectTransform* fill = fillRect_.Get();
  // The fill itself stretches with the value, so its parent is measured as the track.
  const Transform* area = fill ? fill->GetTransform().GetParent() : nullptr;
  RectTransform& track = RectTransform::Ensure(area ? area->GetGameObject() : GetGameObject());
  const Rect rect = track.GetRect();
  const Vector2 local = track.ScreenToLocalPoint(screen);
  const int axis = AxisIndex();
  const float length = axis == 0 ? rect.width : rect.height;
  if (length <= 0) return;
  // With a left edge at -50 and a width of 200, a local x of 100 gives 150 / 200 = 0.75, or 0.25
  // when reversed.
  const float t = Mathf::Clamp01(((axis == 0 ? local.x - rect.x : local.y - rect.y)) / length);
  SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace engine
