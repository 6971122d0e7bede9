/*
 * Works out the corners, tint and world bounds that a sprite renderer is drawn with. LocalOutline
 * takes its corners from the sprite or, without one, from the built-in shape, and GetBounds passes
 * those same corners through the transform. Nothing is cached, so a call reflects the sprite,
 * flips and shape of that moment.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr int kCircleSides = 48;

std::vector<Vector2> Quad(Vector2 min, Vector2 max) {
  return {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
}

std::vector<Vector2> RegularPolygon(int sides, Vector2 size) {
  std::vector<Vector2> outline;
  outline.reserve(static_cast<std::size_t>(sides));
  for (int i = 0; i < sides; ++i) {
    // The first corner points up, as a shape drawn by hand would.
    const float angle = Mathf::PI * 0.5f + 2 * Mathf::PI * static_cast<float>(i) / sides;
    outline.push_back({std::cos(angle) * size.x * 0.5f, std::sin(angle) * size.y * 0.5f});
  }
  return outline;
}

}  // namespace

void SpriteRenderer::SetShape(SpriteShape shape, int sides) {
  shape_ = shape;
  // Fewer than three corners enclose no area, so smaller counts become 3.
  sides_ = std::max(3, sides);
}

Color SpriteRenderer::TintedColor() const {
  const auto& material = SharedMaterial();
  return material ? color_ * material->ShadingColor() : color_;
}

std::vector<Vector2> SpriteRenderer::LocalOutline() const {
  if (sprite_) {
    const Vector2 size = sprite_->Size();
    // The pivot is a fraction of the size and lands on the local origin: size 2 x 1 with pivot
    // (0.5, 0) spans (-1, 0) to (1, 1).
    const Vector2 min{-sprite_->pivot.x * size.x, -sprite_->pivot.y * size.y};
    std::vector<Vector2> quad = Quad(min, min + size);
    for (Vector2& corner : quad) {
      // Flips mirror about the pivot, not about the quad's centre.
      if (flipX_) corner.x = -corner.x;
      if (flipY_) corner.y = -corner.y;
    }
    return quad;
  }
  switch (shape_) {
    case SpriteShape::Circle:
      return RegularPolygon(kCircleSides, shapeSize_);
    case SpriteShape::Polygon:
      return RegularPolygon(sides_, shapeSize_);
    case SpriteShape::Rectangle:
      break;
  }
  return Quad(shapeSize_ * -0.5f, shapeSize_ * 0.5f);
}

Bounds SpriteRenderer::GetBounds() const {
  const Transform& transform = GetTransform();
  const std::vector<Vector2> outline = LocalOutline();
  // Starting from a real corner keeps the world origin out of the box.
  Bounds bounds(transform.TransformPoint(outline.front()), Vector3::Zero());
  for (const Vector2& corner : outline) bounds.Encapsulate(transform.TransformPoint(corner));
  return bounds;
}

}  // namespace engine
