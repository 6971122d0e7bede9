/*
 * Forwards to the current engine's Physics2DSystem and holds no state itself. OverlapPoint asks
 * the worlds in the order Worlds gives them and stops at the first hit.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

Vector2 Physics2D::Gravity() {
  return Physics2DSystem::Current().Gravity();
}

void Physics2D::SetGravity(Vector2 gravity) {
  Physics2DSystem::Current().SetGravity(gravity);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
  for (PhysicsWorld2D* world : Physics2DSystem::Current().Worlds()) {
    if (Collider2D* found = world->OverlapPoint(point)) return found;
  }
  return nullptr;
}

}  // namespace engine
