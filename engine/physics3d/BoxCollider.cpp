/*
 * Builds a Bullet box from size and scale; the centre stays out of the shape and is reported
 * through ShapeCenter.
 */
#include "engine/physics3d/BoxCollider.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics3d/ColliderShape.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
  size_ = size;
  Rebuild();
}

void BoxCollider::SetCenter(Vector3 center) {
  center_ = center;
  Rebuild();
}

ColliderShape BoxCollider::MakeShape(Vector3 scale) const {
  const Vector3 half = Vector3::Scale(size_, scale) / 2;
  // Bullet takes half extents, and mirrored scales need abs: size 2 at scale -3 gives 3.
  const btVector3 extents(std::abs(half.x), std::abs(half.y), std::abs(half.z));
  if (!(extents.x() > 0 && extents.y() > 0 && extents.z() > 0)) {
    Log::Error("{}: a box collider needs a positive size", GetName());
    return {};
  }
  return {std::make_shared<btBoxShape>(extents)};
}

}  // namespace engine
