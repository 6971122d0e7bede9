/*
 * Keeps the outline as plain points, readable from outside but replaced only through SetPoints.
 */
#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

// A convex polygon of 3 to 8 points.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& Points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);

 protected:
  void BuildShapes(FixtureBuilder2D& builder) const override;

 private:
  // A unit square centred on the origin, listed counter-clockwise.
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
