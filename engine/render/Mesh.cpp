/*
 * Checks and stores triangle geometry, and builds boxes, spheres, cylinders and ring slices. Each
 * shape function computes corners and a rough outward direction and passes them to a Builder,
 * which settles the winding, so corner order need not be worked out per face. Finish hands the
 * result to SetGeometry, the one place where geometry, bounds and revision change together.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {

// Collects triangles, turning each one so that its front faces the given outward direction.
class Mesh::Builder {
 public:
  void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outward) {
    const Vector3 normal = Vector3::Cross(b - a, c - a);
    // The squared length of the cross product is four times the squared area, so this drops
    // triangles whose area is below about 5e-7.
    if (normal.SqrMagnitude() < 1e-12f) return;  // collapsed at a pole or an axis
    // Swapping two corners reverses the normal. The outward direction needs no unit length, as
    // only the sign of the dot product counts.
    if (Vector3::Dot(normal, outward) < 0) std::swap(b, c);
    // Each triangle gets three vertices of its own, even where neighbours meet, so the indices
    // simply run 0, 1, 2 and on.
    for (const Vector3& corner : {a, b, c}) {
      triangles_.push_back(static_cast<int>(vertices_.size()));
      vertices_.push_back(corner);
    }
  }
  // Corners in order around the quad.
  void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward) {
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
  }
  // Moves the collected triangles out, so a builder makes one mesh.
  std::shared_ptr<Mesh> Finish(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetGeometry(std::move(vertices_), std::move(triangles_));
    return mesh;
  }

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
};

namespace {

// A point on the circle of the given radius at the given angle about the y axis.
Vector3 Around(float radius, float radians, float y) {
  // Angle 0 points along x and 90 degrees along negative z.
  return {radius * std::cos(radians), y, -radius * std::sin(radians)};
}

}  // namespace

// The counter is atomic, so meshes made or changed on different threads still get different
// numbers.
std::uint64_t Mesh::NextRevision() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

void Mesh::SetGeometry(std::vector<Vector3> vertices, std::vector<int> triangles) {
  // Both checks come before any member changes, so a mesh keeps its old geometry when this throws.
  if (triangles.size() % 3 != 0)
    throw std::invalid_argument("Mesh triangles must come in threes of vertex indices");
  for (const int index : triangles) {
    if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
      throw std::invalid_argument("Mesh triangle index out of range");
  }
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  revision_ = NextRevision();
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  // Starts from a real vertex: starting from zero would stretch the bounds to the origin for a
  // mesh lying away from it.
  bounds_ = Bounds(vertices_.front(), Vector3::Zero());
  for (const Vector3& vertex : vertices_) bounds_.Encapsulate(vertex);
}

std::shared_ptr<Mesh> Mesh::Box(Vector3 size) {
  const Vector3 h = size * 0.5f;
  Builder builder;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      // The face's normal runs along one axis; u and v span the other two.
      Vector3 n, u, v;
      (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = side;
      (axis == 0 ? u.y : axis == 1 ? u.z : u.x) = 1;
      (axis == 0 ? v.z : axis == 1 ? v.x : v.y) = 1;
      // For a size of 2 each way, the top face (axis 1, side 1) has its centre at (0, 1, 0), du
      // (0, 0, 1) and dv (1, 0, 0), so its first corner is (-1, 1, -1).
      const Vector3 centre = Vector3::Scale(n, h);
      const Vector3 du = Vector3::Scale(u, h), dv = Vector3::Scale(v, h);
      builder.Quad(centre - du - dv, centre + du - dv, centre + du + dv, centre - du + dv, n);
    }
  }
  return builder.Finish("Box");
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
  // Fewer than 3 segments or 2 rings would enclose no volume.
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  const auto point = [&](int ring, int segment) {
    // Ring 0 is the top pole and the last ring the bottom one.
    const float polar = Mathf::PI * static_cast<float>(ring) / static_cast<float>(rings);
    const float around = 2 * Mathf::PI * static_cast<float>(segment) / static_cast<float>(segments);
    return Around(radius * std::sin(polar), around, radius * std::cos(polar));
  };
  Builder builder;
  for (int ring = 0; ring < rings; ++ring) {
    for (int segment = 0; segment < segments; ++segment) {
      const Vector3 a = point(ring, segment), b = point(ring + 1, segment);
      const Vector3 c = point(ring + 1, segment + 1), d = point(ring, segment + 1);
      // With the sphere centred on the origin, the average of the corners points outwards. At a
      // pole two corners meet, so one triangle of the quad is dropped: 24 segments and 16 rings
      // give 720 triangles, not 768.
      builder.Quad(a, b, c, d, (a + b + c + d) * 0.25f);
    }
  }
  return builder.Finish("Sphere");
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float top = height * 0.5f, bottom = -top;
  Builder builder;
  for (int segment = 0; segment < segments; ++segment) {
    const float a0 = 2 * Mathf::PI * static_cast<float>(segment) / static_cast<float>(segments);
    const float a1 = 2 * Mathf::PI * static_cast<float>(segment + 1) / static_cast<float>(segments);
    // Each segment adds one wall quad, facing the direction of its middle angle, and a triangle in
    // each end that meets the axis.
    builder.Quad(Around(radius, a0, bottom), Around(radius, a1, bottom), Around(radius, a1, top),
                 Around(radius, a0, top), Around(1, (a0 + a1) * 0.5f, 0));
    builder.Triangle({0, top, 0}, Around(radius, a0, top), Around(radius, a1, top), Vector3::Up());
    builder.Triangle({0, bottom, 0}, Around(radius, a0, bottom), Around(radius, a1, bottom),
                     Vector3::Down());
  }
  return builder.Finish("Cylinder");
}

std::shared_ptr<Mesh> Mesh::RingSector(float innerRadius, float outerRadius, float height,
                                       float startDegrees, float endDegrees) {
  // An inner radius of 0 is allowed and gives a pie slice, whose inner wall collapses and is
  // dropped. A height of 0 leaves just the top and bottom faces.
  if (innerRadius < 0 || outerRadius <= innerRadius || height < 0)
    throw std::invalid_argument(
        "RingSector needs 0 <= inner radius < outer radius and a height of at least 0");
  if (endDegrees < startDegrees) std::swap(startDegrees, endDegrees);
  const float sweep = std::min(endDegrees - startDegrees, 360.0f);
  // Segments span at most 10 degrees: a sweep of 95 gives 10 of 9.5 each. A sweep of 0 still
  // counts as one, which keeps the step below from dividing by zero.
  const int segments = std::max(1, static_cast<int>(std::ceil(sweep / 10.0f)));
  const float start = startDegrees * Mathf::Deg2Rad, step = sweep * Mathf::Deg2Rad / segments;
  const float top = height * 0.5f, bottom = -top;
  Builder builder;
  for (int segment = 0; segment < segments; ++segment) {
    const float a0 = start + step * static_cast<float>(segment), a1 = a0 + step;
    const Vector3 radial = Around(1, (a0 + a1) * 0.5f, 0);
    const auto flat = [&](float y, Vector3 outward) {
      builder.Quad(Around(innerRadius, a0, y), Around(outerRadius, a0, y),
                   Around(outerRadius, a1, y), Around(innerRadius, a1, y), outward);
    };
    flat(top, Vector3::Up());
    flat(bottom, Vector3::Down());
    builder.Quad(Around(outerRadius, a0, bottom), Around(outerRadius, a1, bottom),
                 Around(outerRadius, a1, top), Around(outerRadius, a0, top), radial);
    // The inner wall faces the axis, hence the reversed direction.
    builder.Quad(Around(innerRadius, a0, bottom), Around(innerRadius, a1, bottom),
                 Around(innerRadius, a1, top), Around(innerRadius, a0, top), -radial);
  }
  // A full turn has no open ends; caps there would be two hidden faces inside the ring.
  if (sweep < 360.0f) {
    const float end = start + sweep * Mathf::Deg2Rad;
    const auto cap = [&](float angle, Vector3 outward) {
      builder.Quad(Around(innerRadius, angle, bottom), Around(outerRadius, angle, bottom),
                   Around(outerRadius, angle, top), Around(innerRadius, angle, top), outward);
    };
    // The direction of growing angle at a is (-sin a, 0, -cos a).
    cap(start, {std::sin(start), 0, std::cos(start)});
    // The end cap faces along growing angle and the start cap against it, both away from the
    // slice.
    cap(end, {-std::sin(end), 0, -std::cos(end)});
  }
  return builder.Finish("RingSector");
}

}  // namespace engine
