/*
 * Moves the content by its anchored position, from a drag, from leftover velocity or from a
 * requested normalized position. CurrentBounds() measures view and content in viewport units, and
 * OffsetToFit() tells how far a move would leave a gap at an end. A drag is measured from the
 * points OnBeginDrag() recorded, so OnDrag() does nothing without it. LateUpdate() coasts while no
 * drag is on, samples velocity while one is, and reports a changed normalized position to
 * listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

float& At(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

float Along(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}

float Min(const Rect& r, int axis) {
  return axis == 0 ? r.XMin() : r.YMin();
}

float Max(const Rect& r, int axis) {
  return axis == 0 ? r.XMax() : r.YMax();
}

float Size(const Rect& r, int axis) {
  return axis == 0 ? r.width : r.height;
}

// Resistance that grows the further the content is pulled past its end.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // Approaches the view size however far the pull goes. In a view of 200 a pull of 100 gives about
  // 43.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         Mathf::Sign(overStretching);
}

}  // namespace

RectTransform& ScrollRect::Viewport() const {
  if (RectTransform* viewport = viewport_.Get()) return *viewport;
  return RectTransform::Ensure(GetGameObject());
}

ScrollRect::Bounds ScrollRect::CurrentBounds() const {
  RectTransform& viewport = Viewport();
  viewport.Refresh();
  Bounds bounds{viewport.GetRect(), {}};
  // Corners go through world space because content and viewport may differ in scale or parent. The
  // box around them is taken in viewport units.
  const auto corners = content_->GetWorldCorners();
  Vector2 min{INFINITY, INFINITY};
  Vector2 max{-INFINITY, -INFINITY};
  for (const Vector3& corner : corners) {
    const Vector3 local = viewport.GetTransform().InverseTransformPoint(corner);
    min = {std::min(min.x, local.x), std::min(min.y, local.y)};
    max = {std::max(max.x, local.x), std::max(max.y, local.y)};
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Vector2 size = max - min;
  Vector2 centre = (min + max) / 2;
  const Vector2 pivot = content_->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = Size(bounds.view, axis) - At(size, axis);
    if (excess <= 0) continue;
    // Grows the box while its pivot stays fixed. In a view of 300, content from 100 to 300 with
    // pivot 1 has an excess of 100; its centre goes from 200 to 150 and the box becomes 0 to 300.
    At(centre, axis) -= excess * (Along(pivot, axis) - 0.5f);
    At(size, axis) = Size(bounds.view, axis);
  }
  bounds.content = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  return bounds;
}

Vector2 ScrollRect::OffsetToFit(const Bounds& bounds, Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  const bool enabled[2] = {horizontal_, vertical_};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    const float min = Min(bounds.content, axis) + At(delta, axis);
    const float max = Max(bounds.content, axis) + At(delta, axis);
    // A view from 0 to 300 with content from 10 to 610 gives -10, closing the gap at the low end.
    // Content is at least view-sized, so both ends cannot show a real gap at once, and the
    // thresholds absorb rounding.
    const float towardsMin = Min(bounds.view, axis) - min;
    const float towardsMax = Max(bounds.view, axis) - max;
    if (towardsMin < -0.001f)
      At(offset, axis) = towardsMin;
    else if (towardsMax > 0.001f)
      At(offset, axis) = towardsMax;
  }
  return offset;
}

void ScrollRect::MoveContentTo(Vector2 position) {
  const Vector2 current = content_->AnchoredPosition();
  // A disabled axis keeps its present position whatever was asked for.
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) content_->SetAnchoredPosition(position);
}

Vector2 ScrollRect::NormalizedPosition() {
  if (!content_) return {};
  const Bounds bounds = CurrentBounds();
  Vector2 normalized;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = Size(bounds.content, axis) - Size(bounds.view, axis);
    const float fromMin = Min(bounds.view, axis) - Min(bounds.content, axis);
    // With a view from 0 to 300 and content from -150 to 450, 300 is hidden and 150 lies before
    // the view, giving 0.5. When nothing is hidden there is no range to divide by, so the result
    // is just 0 or 1.
    At(normalized, axis) = hidden <= 0.001f ? (fromMin > 0 ? 1.0f : 0.0f) : fromMin / hidden;
  }
  return normalized;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedAlong(0, position.x);
  SetNormalizedAlong(1, position.y);
}

void ScrollRect::SetNormalizedAlong(int axis, float value) {
  if (!content_) return;
  const Bounds bounds = CurrentBounds();
  const float hidden = Size(bounds.content, axis) - Size(bounds.view, axis);
  // The inverse of NormalizedPosition(): 0.5 with 300 hidden puts the content's low edge 150
  // before the view's.
  const float targetMin = Min(bounds.view, axis) - value * hidden;
  const float shift = targetMin - Min(bounds.content, axis);
  if (std::fabs(shift) <= 0.01f) return;
  Vector2 anchored = content_->AnchoredPosition();
  At(anchored, axis) += shift;
  content_->SetAnchoredPosition(anchored);
  // Otherwise coasting would carry the content away from the position just set.
  At(velocity_, axis) = 0;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) {
  // A press stops coasting content even if it never becomes a drag.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!content_ || !IsActiveAndEnabled()) return;
  pointerStart_ = Viewport().ScreenToLocalPoint(data.position);
  contentStart_ = content_->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !content_ || !IsActiveAndEnabled()) return;
  const Vector2 cursor = Viewport().ScreenToLocalPoint(data.position);
  const Bounds bounds = CurrentBounds();
  // Measured from the start of the drag, not from the last event, so the resistance applied below
  // does not build up from one event to the next.
  Vector2 position = contentStart_ + (cursor - pointerStart_);
  // The bounds show the content where it is now, so only the remaining step is passed.
  const Vector2 offset = OffsetToFit(bounds, position - content_->AnchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      const float over = Along(offset, axis);
      // The offset has put the content back at its end; this lets it out again by the resisted
      // amount. Pulled 100 too far in a view of 200, it ends up about 43 past the end.
      if (over != 0) At(position, axis) -= RubberDelta(over, Size(bounds.view, axis));
    }
  }
  MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
  dragging_ = false;
}

void ScrollRect::Coast(float deltaTime) {
  const Bounds bounds = CurrentBounds();
  const Vector2 offset = OffsetToFit(bounds, {});
  if (offset == Vector2{} && velocity_ == Vector2{}) return;
  const Vector2 start = content_->AnchoredPosition();
  Vector2 position = start;
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = At(velocity_, axis);
    float& at = At(position, axis);
    if (movementType_ == MovementType::Elastic && Along(offset, axis) != 0) {
      // Updates speed through the reference, so the spring takes over the velocity the content
      // had.
      at = Mathf::SmoothDamp(at, at + Along(offset, axis), speed, elasticity_, deltaTime);
      if (std::fabs(speed) < 1) speed = 0;
    } else if (inertia_) {
      // Raising the rate to the elapsed time makes the slowing independent of frame rate: at
      // 0.135, half a second leaves about 0.37 of the speed.
      speed *= std::pow(decelerationRate_, deltaTime);
      if (std::fabs(speed) < 1) speed = 0;
      at += speed * deltaTime;
    } else {
      speed = 0;
    }
  }
  // The bounds date from before this step, so the distance moved is passed in to find where the
  // content would overshoot.
  if (movementType_ == MovementType::Clamped) position += OffsetToFit(bounds, position - start);
  MoveContentTo(position);
}

void ScrollRect::LateUpdate() {
  if (!content_) return;
  const float deltaTime = Time::UnscaledDeltaTime();
  // Also protects the division by deltaTime below.
  if (deltaTime <= 0) return;
  if (!dragging_) Coast(deltaTime);
  const Vector2 position = content_->AnchoredPosition();
  if (dragging_ && inertia_) {
    const Vector2 measured = (position - previousPosition_) / deltaTime;
    // Blends in the measured speed gradually, by 20% for a frame of 0.02 seconds, so one uneven
    // frame does not decide the speed on release.
    velocity_ = Vector2::Lerp(velocity_, measured, deltaTime * 10);
  }
  // Recorded on frames without a drag too, so the first sample of a drag spans one update.
  previousPosition_ = position;
  const Vector2 normalized = NormalizedPosition();
  // The stored value starts empty, which differs from any position, so the first update to get
  // here notifies listeners.
  if (normalized != previousNormalized_) {
    // Stored before the call, so a move made by a listener is seen as a change on the next update.
    previousNormalized_ = normalized;
    onValueChanged.Invoke(normalized);
  }
}

}  // namespace engine
