#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Scene;

// Settings of the current engine's 3D physics. Each scene has its own gravity, (0, -9.81, 0)
// until set; without a scene argument, the active scene's.
struct Physics {
  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);
  static Vector3 Gravity(Scene& scene);
  static void SetGravity(Scene& scene, Vector3 gravity);
};

}  // namespace engine
