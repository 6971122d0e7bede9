#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The point at (u, v) of the quad, 0..1 across and up.
Vector2 QuadPoint(const ScreenQuad& quad, float u, float v) {
  const Vector2 across = quad[3] - quad[0];
  const Vector2 up = quad[1] - quad[0];
  return quad[0] + across * u + up * v;
}

ScreenQuad SubQuad(const ScreenQuad& quad, Vector2 min, Vector2 max) {
  return {QuadPoint(quad, min.x, min.y), QuadPoint(quad, min.x, max.y),
          QuadPoint(quad, max.x, max.y), QuadPoint(quad, max.x, min.y)};
}

}  // namespace

Vector2 Image::PreferredSize() const {
  return sprite_ ? sprite_->rect.Size() : Vector2{};
}

void Image::SetNativeSize() {
  if (sprite_) GetRectTransform().SetSizeDelta(sprite_->rect.Size());
}

// Radial fills are shown as a reveal upwards from the bottom: the painter draws rectangles of a
// sprite, not pie slices.
void Image::OnPaint(UiPainter& painter, const ScreenQuad& quad, Color color) {
  Vector2 min{0, 0};
  Vector2 max{1, 1};
  if (type_ == Type::Filled) {
    if (fillAmount_ <= 0) return;
    const bool horizontal = fillMethod_ == FillMethod::Horizontal;
    const bool linear = horizontal || fillMethod_ == FillMethod::Vertical;
    float& low = horizontal ? min.x : min.y;
    float& high = horizontal ? max.x : max.y;
    if (linear && fillOrigin_ == 1)
      low = 1 - fillAmount_;
    else
      high = fillAmount_;
  }
  painter.DrawSprite(SubQuad(quad, min, max), sprite_.get(), color, min, max);
}

}  // namespace engine
