#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;

struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;  // away from the other collider, toward this one
  float separation = 0;
};

// One side's view of a 2D collision.
struct Collision2D {
  Ref<Collider2D> collider;              // the other collider
  Ref<Collider2D> otherCollider;         // the collider of the behaviour that receives this
  std::vector<ContactPoint2D> contacts;  // empty on exit
  Vector2 relativeVelocity;  // the other body's velocity minus this one's, before the step

  // The other collider's object.
  GameObject& GetGameObject() const;
};

}  // namespace engine
