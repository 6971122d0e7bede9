#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;

struct ContactPoint {
  Vector3 point;   // on the other collider's surface
  Vector3 normal;  // away from the other collider, toward this one
  float separation = 0;
};

// One side's view of a 3D collision.
struct Collision {
  Ref<Collider> collider;              // the other collider
  Ref<Collider> otherCollider;         // the collider of the behaviour that receives this
  std::vector<ContactPoint> contacts;  // empty on exit
  Vector3 relativeVelocity;  // the other body's velocity minus this one's, before the step

  // The other collider's object.
  GameObject& GetGameObject() const;
};

}  // namespace engine
