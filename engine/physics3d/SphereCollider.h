/*
 * Describes a sphere by radius and centre; the shape carries only the radius, and the centre is
 * reported separately through ShapeCenter.
 */
#pragma once

#include "engine/physics3d/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center);

  ColliderShape MakeShape(Vector3 scale) const override;
  Vector3 ShapeCenter() const override { return center_; }

 private:
  float radius_ = 0.5f;
  Vector3 center_;
};

}  // namespace engine
