/*
 * Maps collider shapes into the space of a body and creates fixtures there. The three public Add
 * methods place points with ToBody and check sizes after scaling, because scale can flatten a
 * shape that was valid before. Add then creates the fixture with the collider's current settings.
 * The body owns the fixtures; the builder only lists them for the collider.
 */
#include "engine/physics2d/FixtureBuilder2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

float Cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

// Convex, no two points closer than Box2D welds, turning one way only.
bool IsValidPolygon(std::span<const Vector2> points) {
  const std::size_t count = points.size();
  if (count < 3 || count > b2_maxPolygonVertices) return false;
  float sign = 0;
  // The modulo closes the loop: with 4 points, i = 3 compares the edge from 3 to 0 with the edge
  // from 0 to 1. A square turns the same way at each corner, while a dent flips the sign. Either
  // winding passes, so a mirroring scale does no harm.
  for (std::size_t i = 0; i < count; ++i) {
    const Vector2 edge = points[(i + 1) % count] - points[i];
    const Vector2 next = points[(i + 2) % count] - points[(i + 1) % count];
    if (edge.Magnitude() <= b2_linearSlop) return false;
    const float turn = Cross(edge, next);
    // A point in the middle of a straight side, such as (1, 0) between (0, 0) and (2, 0), gives 0
    // and is refused.
    if (std::abs(turn) <= b2_epsilon) return false;
    if (sign != 0 && (turn > 0) != (sign > 0)) return false;
    sign = turn;
  }
  return true;
}

}  // namespace

FixtureBuilder2D::FixtureBuilder2D(const Collider2D& collider, b2Body& body)
    : collider_(collider), body_(body) {}

Vector2 FixtureBuilder2D::ToBody(Vector2 local) const {
  // The offset is added before the transform, so it is scaled and rotated too: offset (1, 0) at
  // scale 2 lies 2 units away.
  const Vector2 shifted = local + collider_.Offset();
  const Vector3 world = collider_.GetTransform().TransformPoint({shifted.x, shifted.y, 0});
  const b2Vec2 inBody = body_.GetLocalPoint({world.x, world.y});
  return {inBody.x, inBody.y};
}

void FixtureBuilder2D::AddPolygon(std::span<const Vector2> points) {
  std::vector<Vector2> mapped;
  for (Vector2 point : points) mapped.push_back(ToBody(point));
  if (!IsValidPolygon(mapped)) {
    Log::Error("{}: a 2D collider polygon needs 3 to {} points forming a convex shape",
               collider_.GetName(), b2_maxPolygonVertices);
    return;
  }
  std::vector<b2Vec2> vertices;
  for (Vector2 point : mapped) vertices.push_back({point.x, point.y});
  b2PolygonShape shape;
  shape.Set(vertices.data(), static_cast<int32>(vertices.size()));
  Add(shape);
}

void FixtureBuilder2D::AddCircle(Vector2 center, float radius) {
  const Vector3 scale = collider_.GetTransform().LossyScale();
  // A Box2D circle cannot be stretched, so the larger axis decides: radius 0.5 at scale (2, -3)
  // becomes 1.5.
  const float scaled = radius * std::max(std::abs(scale.x), std::abs(scale.y));
  // Written as a negation so that NaN is refused as well.
  if (!(scaled > b2_linearSlop)) {
    Log::Error("{}: a 2D circle collider needs a positive radius", collider_.GetName());
    return;
  }
  const Vector2 mapped = ToBody(center);
  b2CircleShape shape;
  shape.m_p.Set(mapped.x, mapped.y);
  shape.m_radius = scaled;
  Add(shape);
}

void FixtureBuilder2D::AddEdges(std::span<const Vector2> points) {
  if (points.size() < 2) {
    Log::Error("{}: a 2D edge collider needs at least 2 points", collider_.GetName());
    return;
  }
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vector2 from = ToBody(points[i]);
    const Vector2 to = ToBody(points[i + 1]);
    if (Vector2::Distance(from, to) <= b2_linearSlop) continue;
    b2EdgeShape shape;
    shape.SetTwoSided({from.x, from.y}, {to.x, to.y});
    Add(shape);
  }
}

void FixtureBuilder2D::Add(const b2Shape& shape) {
  b2FixtureDef definition;
  // CreateFixture clones the shape, so the caller's local one may go afterwards.
  definition.shape = &shape;
  definition.density = 1;
  definition.friction = collider_.Friction();
  definition.restitution = collider_.Bounciness();
  definition.isSensor = collider_.IsTrigger();
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider_);
  fixtures_.push_back(body_.CreateFixture(&definition));
}

}  // namespace engine
