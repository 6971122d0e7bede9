#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A scroll view: drags move the content inside the viewport on the enabled axes; once let go
// the content keeps its velocity, slowed by the deceleration rate (the share of velocity left
// after one second), and an elastic view springs back when pulled past the content's ends.
// It moves in real time, so it scrolls even while the game is paused.
class ScrollRect : public Behaviour, public DragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Event<Vector2> onValueChanged;

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The scroll view's own rectangle when none is set.
  RectTransform& Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  MovementType GetMovementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = Mathf::Clamp01(rate); }
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  bool IsDragging() const { return dragging_; }

  // 0 at the left or bottom end of the content, 1 at the right or top end.
  Vector2 NormalizedPosition();
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
  float VerticalNormalizedPosition() { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }
  void StopMovement() { velocity_ = {}; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Rect view;
    Rect content;  // in the viewport's units, at least as large as the view
  };
  Bounds CurrentBounds() const;
  // How far the content must move, after moving by delta, to cover the view again.
  Vector2 OffsetToFit(const Bounds& bounds, Vector2 delta) const;
  void MoveContentTo(Vector2 anchoredPosition);
  void SetNormalizedAlong(int axis, float value);
  void Coast(float deltaTime);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 previousPosition_;
  std::optional<Vector2> previousNormalized_;
};

}  // namespace engine
