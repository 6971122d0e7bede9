#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Kivora::Gameplay {

// The blender beside the play field: one juice block per cut fruit of a set, grown in the
// fruit's colour with a splash, emptied again between sets.
struct Blender {
  engine::Ref<engine::GameObject> Transform;
  engine::Ref<engine::ParticleSystem> _juiceParticle;
  engine::Vector3 Position;
  std::vector<engine::Ref<engine::SpriteRenderer>> _juiceBlocks;
  int _juiceBlockIndex = 0;

  void Initialize();
  void Fill(engine::Color color);
  void Clear();
  void PlayJuiceParticle(engine::Color color);
  // A squash of the jar, settling back to its own size.
  void Punch(engine::Vector3 punch, float duration, int vibrato);
};

}  // namespace Kivora::Gameplay
