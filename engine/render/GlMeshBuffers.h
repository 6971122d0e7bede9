#pragma once

#include <cstdint>
#include <unordered_map>

namespace engine {

class Mesh;

// Each drawn mesh's vertices and triangles in GPU buffers, uploaded again only when the mesh
// changes; a mesh not drawn for a frame gives its buffers back. Needs the GL context current.
class GlMeshBuffers {
 public:
  GlMeshBuffers() = default;
  ~GlMeshBuffers();
  GlMeshBuffers(const GlMeshBuffers&) = delete;
  GlMeshBuffers& operator=(const GlMeshBuffers&) = delete;

  // Binds the mesh's vertex array; the count of its indices (unsigned ints) to draw as triangles.
  int Bind(const Mesh& mesh);
  // Frees the buffers of meshes not bound since the last call.
  void EndFrame();

 private:
  struct Entry {
    std::uint64_t revision = 0;
    unsigned vertexArray = 0;
    unsigned buffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
    bool used = false;
  };

  static void Upload(const Mesh& mesh, Entry& entry);
  static void Free(Entry& entry);

  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine
