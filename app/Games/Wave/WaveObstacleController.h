#pragma once

#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Games::Wave {

// Lays obstacle groups out one slot above the other as the player changes slot.
class WaveObstacleController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> player;
  std::vector<const engine::ObjectTemplate*> obstaclesArray;
  int distanceToNext = 0;
  int obstacleCount = 0;
  int obstacleIndex = 0;
  int playerDistanceIndex = 0;

  void Start() override;
  void Update() override;

 private:
  void Spawn();
};

}  // namespace Games::Wave
