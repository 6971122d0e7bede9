/*
 * Size and centre are kept unscaled and unchecked; a size with a zero side is accepted here and
 * refused when MakeShape runs.
 */
#pragma once

#include "engine/physics3d/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size);
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center);

  ColliderShape MakeShape(Vector3 scale) const override;
  Vector3 ShapeCenter() const override { return center_; }

 private:
  Vector3 size_ = Vector3::One();
  Vector3 center_;
};

}  // namespace engine
