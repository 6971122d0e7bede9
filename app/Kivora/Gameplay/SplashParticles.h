#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {
class Animation;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace Kivora::Gameplay {

// The juice splash of a cut fruit: an animated burst of drops and two particle sprays.
struct SplashParticles {
  engine::Ref<engine::Animation> _animation;
  engine::Ref<engine::ParticleSystem> _splashParticle;
  engine::Ref<engine::ParticleSystem> _splashParticle2;

  SplashParticles() = default;
  // From the splash root: child 0 the animated drops, children 1 and 2 the sprays.
  explicit SplashParticles(engine::GameObject& root);

  void SetColor(engine::Color color);
  void Play();
  void Stop();
};

}  // namespace Kivora::Gameplay
