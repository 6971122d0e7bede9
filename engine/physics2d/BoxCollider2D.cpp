/*
 * Describes the box by four corners around the local origin: size (2, 1) reaches from (-1, -0.5)
 * to (1, 0.5).
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/physics2d/FixtureBuilder2D.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = size;
  Rebuild();
}

void BoxCollider2D::BuildShapes(FixtureBuilder2D& builder) const {
  const Vector2 half = size_ / 2;
  const Vector2 corners[] = {
      {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  builder.AddPolygon(corners);
}

}  // namespace engine
