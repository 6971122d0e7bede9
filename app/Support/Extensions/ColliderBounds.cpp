/*
 * Computes world-space boxes by moving points of a collider's local shape through its transform
 * and enclosing the results. Of picks the routine by the collider's dynamic type; round shapes
 * enclose their centre or spine first and are then widened by the scaled radius.
 */
#include "app/Support/Extensions/ColliderBounds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/scene/Transform.h"

namespace Support::Extensions {
namespace {

using engine::Bounds;
using engine::Vector3;

// Absolute values keep a mirrored object's radius positive: a scale of (1, -3, 2) gives 3.
float LargestScale(const engine::Transform& transform) {
  const Vector3 scale = transform.LossyScale();
  return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

// Needs at least one point. The box starts at the first point rather than the world origin, which
// would otherwise be enclosed too.
Bounds AroundPoints(const engine::Transform& transform, const std::vector<Vector3>& local) {
  Bounds box(transform.TransformPoint(local.front()), Vector3::Zero());
  for (const Vector3& point : local) box.Encapsulate(transform.TransformPoint(point));
  return box;
}

// All eight corners are transformed because under rotation any of them may be the outermost.
Bounds OfBox(const engine::BoxCollider& box) {
  const Vector3 half = box.Size() * 0.5f;
  std::vector<Vector3> corners;
  for (float x : {-half.x, half.x})
    for (float y : {-half.y, half.y})
      for (float z : {-half.z, half.z}) corners.push_back(box.Center() + Vector3(x, y, z));
  return AroundPoints(box.GetTransform(), corners);
}

Bounds Grown(Bounds box, float radius) {
  box.extents += Vector3(radius, radius, radius);
  return box;
}

Bounds OfSphere(const engine::SphereCollider& sphere) {
  const auto& transform = sphere.GetTransform();
  return Grown(Bounds(transform.TransformPoint(sphere.Center()), Vector3::Zero()),
               sphere.Radius() * LargestScale(transform));
}

Bounds OfCapsule(const engine::CapsuleCollider& capsule) {
  Vector3 axis;
  // Half the distance between the centres of the end caps: height 2 and radius 0.5 give 0.5. A
  // height below twice the radius is clamped to 0, which leaves a sphere.
  const float halfSpine = std::max(0.0f, capsule.Height() * 0.5f - capsule.Radius());
  (capsule.Direction() == 0 ? axis.x : capsule.Direction() == 2 ? axis.z : axis.y) = halfSpine;
  const auto& transform = capsule.GetTransform();
  return Grown(AroundPoints(transform, {capsule.Center() - axis, capsule.Center() + axis}),
               capsule.Radius() * LargestScale(transform));
}

}  // namespace

engine::Bounds ColliderBounds::Of(const engine::Collider& collider) {
  if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) return OfBox(*box);
  if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider))
    return OfSphere(*sphere);
  if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider))
    return OfCapsule(*capsule);
  const auto* mesh = dynamic_cast<const engine::MeshCollider*>(&collider);
  // An empty mesh falls through to the throw, since AroundPoints cannot start without a point.
  if (mesh && !mesh->Mesh().vertices.empty())
    return AroundPoints(mesh->GetTransform(), mesh->Mesh().vertices);
  throw std::invalid_argument("The collider has no shape whose bounds are known");
}

}  // namespace Support::Extensions
