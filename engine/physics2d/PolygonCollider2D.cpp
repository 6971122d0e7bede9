/*
 * Stores the new points before rebuilding, since BuildShapes hands whatever points_ holds to the
 * fixture builder.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/physics2d/FixtureBuilder2D.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  Rebuild();
}

void PolygonCollider2D::BuildShapes(FixtureBuilder2D& builder) const {
  builder.AddPolygon(points_);
}

}  // namespace engine
