#include "engine/render/GlMeshBuffers.h"

#include <GLES3/gl3.h>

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
    glGenBuffers(2, entry.buffers);
  }
  glBindVertexArray(entry.vertexArray);
  const auto& vertices = mesh.Vertices();
  const auto& triangles = mesh.Triangles();
  glBindBuffer(GL_ARRAY_BUFFER, entry.buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vector3)),
               vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(int)),
               triangles.data(), GL_STATIC_DRAW);
  entry.indexCount = static_cast<int>(triangles.size());
  entry.revision = mesh.Revision();
}

void GlMeshBuffers::Free(Entry& entry) {
  if (!entry.vertexArray) return;
  glDeleteVertexArrays(1, &entry.vertexArray);
  glDeleteBuffers(2, entry.buffers);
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
