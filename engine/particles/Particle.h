#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// One live particle, in world space.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  float size;
  Color color;
  float age;       // seconds since it was emitted
  float lifetime;  // seconds it lives in all
};

}  // namespace engine
