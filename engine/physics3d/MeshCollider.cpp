#include "engine/physics3d/MeshCollider.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics3d/ColliderShape.h"

namespace engine {
namespace {

// The mesh's triangles at a scale, read by Bullet in place.
class ScaledMesh : public btTriangleIndexVertexArray {
 public:
  ScaledMesh(const TriangleMesh& mesh, Vector3 scale) : indices_(mesh.triangles) {
    vertices_.reserve(mesh.vertices.size());
    for (const Vector3& vertex : mesh.vertices) vertices_.push_back(Vector3::Scale(vertex, scale));
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices_.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(vertices_.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices_.data());
    part.m_vertexStride = sizeof(Vector3);
    part.m_vertexType = PHY_FLOAT;
    addIndexedMesh(part, PHY_INTEGER);
  }

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> indices_;
};

// Bullet's tree over the triangles, and the triangles it reads.
struct MeshShape {
  MeshShape(const TriangleMesh& mesh, Vector3 scale) : triangles(mesh, scale) {}
  ScaledMesh triangles;
  btBvhTriangleMeshShape shape{&triangles, true};
};

// The tree takes long to build, and many colliders carry one mesh (a tower's pieces come again
// level after level): one shape serves them all, and the most recently asked for outlive their
// colliders, so that the next level finds them.
std::shared_ptr<btCollisionShape> SharedShape(const TriangleMesh& mesh, Vector3 scale) {
  struct Kept {
    TriangleMesh mesh;
    Vector3 scale;
    std::shared_ptr<btCollisionShape> shape;
  };
  constexpr std::size_t kRecent = 128;
  static std::mutex guard;
  static std::vector<Kept> kept;  // least recently asked for first
  const std::lock_guard lock(guard);
  const auto found = std::find_if(kept.begin(), kept.end(), [&](const Kept& entry) {
    return entry.scale == scale && entry.mesh == mesh;
  });
  if (found != kept.end()) {
    std::rotate(found, found + 1, kept.end());
    return kept.back().shape;
  }
  if (kept.size() == kRecent) kept.erase(kept.begin());
  auto made = std::make_shared<MeshShape>(mesh, scale);
  kept.push_back({mesh, scale, std::shared_ptr<btCollisionShape>(made, &made->shape)});
  return kept.back().shape;
}

}  // namespace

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
  return {SharedShape(mesh_, scale)};
}

}  // namespace engine
