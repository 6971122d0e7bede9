#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector2.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Collider2D;

// Turns a collider's shapes, given in its local space, into fixtures of the body it joins:
// offset, scale and the pose relative to the body are applied here. Invalid shapes are
// logged and left out.
class FixtureBuilder2D {
 public:
  FixtureBuilder2D(const Collider2D& collider, b2Body& body);

  // A convex polygon of 3 to 8 points.
  void AddPolygon(std::span<const Vector2> points);
  void AddCircle(Vector2 center, float radius);
  // Two-sided segments joining the points in order.
  void AddEdges(std::span<const Vector2> points);

  const std::vector<b2Fixture*>& Fixtures() const { return fixtures_; }

 private:
  Vector2 ToBody(Vector2 local) const;
  void Add(const b2Shape& shape);

  const Collider2D& collider_;
  b2Body& body_;
  std::vector<b2Fixture*> fixtures_;
};

}  // namespace engine
