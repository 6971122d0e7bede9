/*
 * Passes its points on as an open chain; the last is not joined to the first.
 */
#include "engine/physics2d/EdgeCollider2D.h"

#include "engine/physics2d/FixtureBuilder2D.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  Rebuild();
}

void EdgeCollider2D::BuildShapes(FixtureBuilder2D& builder) const {
  builder.AddEdges(points_);
}

}  // namespace engine
