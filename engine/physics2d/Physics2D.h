#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;

// Settings and queries of the current engine's 2D physics.
struct Physics2D {
  // One gravity for every scene's world; (0, -9.81) until set.
  static Vector2 Gravity();
  static void SetGravity(Vector2 gravity);
  // The first simulated collider covering the world point, active scene first; null if none.
  static Collider2D* OverlapPoint(Vector2 point);
};

}  // namespace engine
