#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"

namespace engine {

// What a sprite renderer draws when it has no sprite, so scenes without art keep their look.
enum class SpriteShape { Rectangle, Circle, Polygon };

// Draws a sprite, or a built-in shape when it has none, in the object's xy plane, tinted by its
// colour (and the main colour of a material, when it has one).
class SpriteRenderer : public RendererComponent {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  SpriteShape Shape() const { return shape_; }
  // Sides count for polygons only, at least 3.
  void SetShape(SpriteShape shape, int sides = 6);
  int PolygonSides() const { return sides_; }
  // The shape's box in local units, centred on the object.
  Vector2 ShapeSize() const { return shapeSize_; }
  void SetShapeSize(Vector2 size) { shapeSize_ = size; }

  // Colour after the material's tint.
  Color TintedColor() const;
  // The sprite's quad (bottom-left, top-left, top-right, bottom-right, flips applied) or the
  // shape's outline, in local units.
  std::vector<Vector2> LocalOutline() const;
  Bounds GetBounds() const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteShape shape_ = SpriteShape::Rectangle;
  int sides_ = 6;
  Vector2 shapeSize_{1, 1};
};

}  // namespace engine
