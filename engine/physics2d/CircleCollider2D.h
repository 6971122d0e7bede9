/*
 * A circle collider with its radius in local units, before scale, and 0.5 by default.
 */
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void BuildShapes(FixtureBuilder2D& builder) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
