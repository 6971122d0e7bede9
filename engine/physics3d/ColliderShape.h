#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

namespace engine {

// A collider's Bullet shape with its scale applied, and the mesh data a triangle mesh shape reads.
struct ColliderShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btStridingMeshInterface> mesh;
};

}  // namespace engine
