#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bounds.h"

namespace engine {

// Triangles over shared vertices, in local space. Each triangle's front is the side its normal
// Cross(b - a, c - a) points to; the procedural builders face every triangle outwards.
class Mesh {
 public:
  explicit Mesh(std::string name = {}) : name_(std::move(name)), revision_(NextRevision()) {}

  // Angles turn like a rotation about the y axis; the shapes are centred on the origin.
  static std::shared_ptr<Mesh> Box(Vector3 size = Vector3::One());
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2, int segments = 24);
  // A slice of a thick ring lying in the xz plane, from startDegrees to endDegrees.
  static std::shared_ptr<Mesh> RingSector(float innerRadius, float outerRadius, float height,
                                          float startDegrees, float endDegrees);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::vector<Vector3>& Vertices() const { return vertices_; }
  const std::vector<int>& Triangles() const { return triangles_; }
  // Indices must name vertices, three per triangle.
  void SetGeometry(std::vector<Vector3> vertices, std::vector<int> triangles);
  int TriangleCount() const { return static_cast<int>(triangles_.size() / 3); }
  Bounds GetBounds() const { return bounds_; }
  // Unique across every mesh of the process and renewed by each change of geometry, so that a
  // copy of the geometry elsewhere (GPU buffers) knows when it is stale.
  std::uint64_t Revision() const { return revision_; }

 private:
  class Builder;
  static std::uint64_t NextRevision();

  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  Bounds bounds_;
  std::uint64_t revision_;
};

}  // namespace engine
