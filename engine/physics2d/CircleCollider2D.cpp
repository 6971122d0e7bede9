/*
 * Gives the builder a circle at the local origin; the builder applies offset and scale.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include "engine/physics2d/FixtureBuilder2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

void CircleCollider2D::BuildShapes(FixtureBuilder2D& builder) const {
  builder.AddCircle({}, radius_);
}

}  // namespace engine
