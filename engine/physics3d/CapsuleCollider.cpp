/*
 * Turns radius, height and axis into a scaled Bullet capsule, rebuilding after each change.
 */
#include "engine/physics3d/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/physics3d/ColliderShape.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  Rebuild();
}

void CapsuleCollider::SetDirection(int axis) {
  // Checked before storing, since direction_ indexes the axes array in MakeShape.
  if (axis < 0 || axis > 2)
    throw std::invalid_argument("CapsuleCollider direction must be 0, 1 or 2");
  direction_ = axis;
  Rebuild();
}

void CapsuleCollider::SetCenter(Vector3 center) {
  center_ = center;
  Rebuild();
}

ColliderShape CapsuleCollider::MakeShape(Vector3 scale) const {
  const float axes[] = {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
  // The caps must stay round, so the larger of the two cross axes scales the radius.
  const float across = std::max(axes[(direction_ + 1) % 3], axes[(direction_ + 2) % 3]);
  const float radius = radius_ * across;
  // Bullet wants the length between cap centres. Radius 0.5, height 2 along y at scale (1, 3, 2)
  // gives radius 1 and 6 - 2 = 4. A height shorter than the caps clamps to 0, leaving a sphere.
  const float straight = std::max(0.0f, height_ * axes[direction_] - 2 * radius);
  if (!(radius > 0)) {
    Log::Error("{}: a capsule collider needs a positive radius", GetName());
    return {};
  }
  switch (direction_) {
    case 0:
      return {std::make_shared<btCapsuleShapeX>(radius, straight)};
    case 2:
      return {std::make_shared<btCapsuleShapeZ>(radius, straight)};
    default:
      return {std::make_shared<btCapsuleShape>(radius, straight)};
  }
}

}  // namespace engine
