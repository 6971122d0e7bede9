#include "engine/render/GlMeshBuffers.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/Mesh.h"

namespace engine {

GlMeshBuffers::~GlMeshBuffers() {
  for (auto& [mesh, entry] : entries_) Free(entry);
}

int GlMeshBuffers::Bind(const Mesh& mesh) {
  Entry& entry = entries_[&mesh];
  // A revision is never reused, so a new mesh at a freed one's address is uploaded too.
  if (entry.revision != mesh.Revision()) Upload(mesh, entry);
  entry.used = true;
  glBindVertexArray(entry.vertexArray);
  return entry.indexCount;
}

void GlMeshBuffers::Upload(const Mesh& mesh, Entry& entry) {
  if (!entry.vertexArray) {
    glGenVertexArrays(1, &entry.vertexArray);
    glGenBuffers(1, &entry.buffer);
    glGenBuffers(1, &entry.indexBuffer);
  }
  glBindVertexArray(entry.vertexArray);
  // Each corner with its face's unit normal, so that the GPU shades a face once, not each pixel.
  // Corners of one flat face share a vertex, which the GPU then shades once for all its triangles;
  // flat shading takes each triangle's last corner, which has its face's normal.
  const auto& vertices = mesh.Vertices();
  const auto& triangles = mesh.Triangles();
  std::vector<Vector3> corners;
  std::vector<std::uint32_t> indices;
  std::map<std::array<float, 6>, std::uint32_t> seen;
  indices.reserve(triangles.size());
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vector3 a = vertices[static_cast<std::size_t>(triangles[i])];
    const Vector3 b = vertices[static_cast<std::size_t>(triangles[i + 1])];
    const Vector3 c = vertices[static_cast<std::size_t>(triangles[i + 2])];
    const Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
    for (const Vector3& corner : {a, b, c}) {
      const std::array<float, 6> key{corner.x, corner.y, corner.z, normal.x, normal.y, normal.z};
      const auto [at, added] = seen.emplace(key, static_cast<std::uint32_t>(corners.size() / 2));
      if (added) corners.insert(corners.end(), {corner, normal});
      indices.push_back(at->second);
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, entry.buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vector3)),
               corners.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  constexpr GLsizei kStride = 2 * sizeof(Vector3);
  GlVertexInput(0, 3, GL_FLOAT, kStride, 0);
  GlVertexInput(1, 3, GL_FLOAT, kStride, sizeof(Vector3));
  entry.indexCount = static_cast<int>(indices.size());
  entry.revision = mesh.Revision();
}

void GlMeshBuffers::Free(Entry& entry) {
  if (!entry.vertexArray) return;
  glDeleteVertexArrays(1, &entry.vertexArray);
  glDeleteBuffers(1, &entry.buffer);
  glDeleteBuffers(1, &entry.indexBuffer);
}

void GlMeshBuffers::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
    } else {
      Free(it->second);
      it = entries_.erase(it);
    }
  }
}

}  // namespace engine
