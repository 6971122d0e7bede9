#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Vertices and triangles as index triples.
struct TriangleMesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;

  bool operator==(const TriangleMesh&) const = default;
};

// A closed ring sector about the y axis, centred on y = 0: the sector sweeps from startDegrees
// to endDegrees the way a positive rotation about y turns the x axis.
TriangleMesh RingSectorMesh(float innerRadius, float outerRadius, float height, float startDegrees,
                            float endDegrees, int segments = 16);

}  // namespace engine
