/*
 * Builds a ring sector as a closed triangle mesh: rings of four corners, walls joining
 * neighbouring rings, and a cap at either end.
 */
#include "engine/physics3d/TriangleMesh.h"

#include <stdexcept>

#include "engine/math/Quaternion.h"

namespace engine {

TriangleMesh RingSectorMesh(float innerRadius, float outerRadius, float height, float startDegrees,
                            float endDegrees, int segments) {
  if (!(innerRadius >= 0 && outerRadius > innerRadius && height > 0 && segments > 0)) {
    throw std::invalid_argument(
        "RingSectorMesh: needs 0 <= inner < outer radius, a positive height and segments");
  }
  TriangleMesh mesh;
  // Four corners per step: inner bottom, outer bottom, inner top, outer top.
  for (int step = 0; step <= segments; ++step) {
    // Worked out from the step number, so rounding does not add up: 0 to 90 degrees in 4 segments
    // gives 0, 22.5, 45, 67.5 and 90.
    const float angle =
        startDegrees + (endDegrees - startDegrees) * static_cast<float>(step) / segments;
    const Quaternion turn = Quaternion::Euler(0, angle, 0);
    for (float y : {-height / 2, height / 2}) {
      mesh.vertices.push_back(turn * Vector3{innerRadius, y, 0});
      mesh.vertices.push_back(turn * Vector3{outerRadius, y, 0});
    }
  }
  // Corners must run in order around the quad, which is cut along a-c. The orders below face
  // outward when endDegrees is above startDegrees.
  auto quad = [&](int a, int b, int c, int d) {
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c, a, c, d});
  };
  for (int step = 0; step < segments; ++step) {
    const int here = step * 4;
    const int next = here + 4;
    quad(here + 2, here + 3, next + 3, next + 2);  // top
    quad(here + 0, next + 0, next + 1, here + 1);  // bottom
    quad(here + 1, next + 1, next + 3, here + 3);  // outer wall
    quad(here + 0, here + 2, next + 2, next + 0);  // inner wall
  }
  // First corner of the last ring; 16 segments make 68 vertices and 132 triangles.
  const int last = segments * 4;
  quad(0, 1, 3, 2);
  quad(last + 0, last + 2, last + 3, last + 1);
  return mesh;
}

}  // namespace engine
