#include "engine/physics3d/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/physics3d/ColliderShape.h"

namespace engine {

void MeshCollider::SetMesh(TriangleMesh mesh) {
  mesh_ = std::move(mesh);
  Rebuild();
}

ColliderShape MeshCollider::MakeShape(Vector3 scale) const {
  const auto& indices = mesh_.triangles;
  const int vertexCount = static_cast<int>(mesh_.vertices.size());
  const bool indicesValid =
      std::all_of(indices.begin(), indices.end(), [&](int i) { return i >= 0 && i < vertexCount; });
  if (indices.empty() || indices.size() % 3 != 0 || !indicesValid) {
    Log::Error("{}: a mesh collider needs triangles whose indices name its vertices", GetName());
    return {};
  }
  auto mesh = std::make_unique<btTriangleMesh>();
  auto at = [&](int index) {
    const Vector3 v = Vector3::Scale(mesh_.vertices[index], scale);
    return btVector3(v.x, v.y, v.z);
  };
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    mesh->addTriangle(at(indices[i]), at(indices[i + 1]), at(indices[i + 2]), true);
  }
  auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  return {std::move(shape), std::move(mesh)};
}

}  // namespace engine
