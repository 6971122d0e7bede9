#pragma once

#include "engine/math/Color.h"

namespace engine {

// Where particles fly: outwards in the object's xy plane (2D scenes) or in every direction.
enum class EmissionShape { Circle, Sphere };

// How a particle system emits, set by the scene. The defaults make a short one-off burst.
struct ParticleSettings {
  float duration = 1;  // seconds of one emission cycle
  bool loop = false;   // a looping system bursts again at the start of every cycle
  float startLifetime = 1;
  float startSpeed = 5;
  float startSize = 0.2f;
  Color startColor = Color::White();
  float gravityModifier = 0;  // times the standard gravity, pulling towards -y
  int burstCount = 20;        // emitted at the start of each cycle
  float rateOverTime = 0;     // particles a second, on top of the bursts
  int maxParticles = 1000;
  bool playOnAwake = true;
  EmissionShape shape = EmissionShape::Circle;
};

}  // namespace engine
