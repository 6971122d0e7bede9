#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiPainter.h"

namespace engine {

class RectTransform;

// Something a canvas draws in its rectangle: an image or a text. A raycast target can be hit by
// the pointer; the control it belongs to then gets the pointer's events.
class Graphic : public Behaviour {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  RectTransform& GetRectTransform() const;

  // Draws the graphic faded by the alpha of the canvas groups above it.
  void Paint(UiPainter& painter, float groupAlpha = 1);
  // The size it would like, for layout groups and size fitters.
  virtual Vector2 PreferredSize() const { return {}; }

  void Awake() override;

 protected:
  explicit Graphic(Color color = Color::White()) : color_(color) {}
  // Counts a change of the preferred size where a layout reads it; the painter reads the rest
  // when it draws.
  void PreferredSizeChanged();
  virtual void OnPaint(UiPainter& painter, const ScreenQuad& quad, Color color) = 0;

 private:
  Color color_;
  bool raycastTarget_ = true;
};

}  // namespace engine
