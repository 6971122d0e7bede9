#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

namespace engine {

// A collider's Bullet shape with its scale applied; it may serve several colliders at once.
struct ColliderShape {
  std::shared_ptr<btCollisionShape> shape;
};

}  // namespace engine
