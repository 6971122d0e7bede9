#pragma once

#include "engine/physics3d/Collider.h"

namespace engine {

// Height is end to end, caps included; direction 0, 1 or 2 is the x, y or z axis.
class CapsuleCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  int Direction() const { return direction_; }
  void SetDirection(int axis);
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center);

  ColliderShape MakeShape(Vector3 scale) const override;
  Vector3 ShapeCenter() const override { return center_; }

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
  Vector3 center_;
};

}  // namespace engine
