/*
 * Makes a Bullet sphere that grows with the largest scale axis, as a sphere cannot stretch
 * unevenly.
 */
#include "engine/physics3d/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics3d/ColliderShape.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

void SphereCollider::SetCenter(Vector3 center) {
  center_ = center;
  Rebuild();
}

ColliderShape SphereCollider::MakeShape(Vector3 scale) const {
  // Radius 0.5 at scale (1, -3, 2) gives 1.5.
  const float radius =
      radius_ * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  // A NaN radius fails this test too.
  if (!(radius > 0)) {
    Log::Error("{}: a sphere collider needs a positive radius", GetName());
    return {};
  }
  return {std::make_shared<btSphereShape>(radius)};
}

}  // namespace engine
