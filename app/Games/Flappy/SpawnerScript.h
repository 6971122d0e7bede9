#pragma once

#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"

namespace Games::Flappy {

// Sends pipe pairs at random heights and intervals while the bird is playing.
class SpawnerScript : public engine::Behaviour {
 public:
  static constexpr float kLowest = -0.5f;
  static constexpr float kHighest = 1.0f;

  std::vector<const engine::ObjectTemplate*> SpawnObjects;
  const engine::ObjectTemplate* SpawnObject = nullptr;
  float timeMin = 0;
  float timeMax = 0;

  void Start() override;

 private:
  void Spawn();
};

}  // namespace Games::Flappy
