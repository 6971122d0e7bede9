#pragma once

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/TriangleMesh.h"

namespace engine {

// A triangle mesh, for static objects and kinematic bodies.
class MeshCollider : public Collider {
 public:
  const TriangleMesh& Mesh() const { return mesh_; }
  void SetMesh(TriangleMesh mesh);

  ColliderShape MakeShape(Vector3 scale) const override;
  Vector3 ShapeCenter() const override { return {}; }
  bool IsConcave() const override { return true; }

 private:
  TriangleMesh mesh_;
};

}  // namespace engine
