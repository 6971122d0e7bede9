/*
 * Spawns a random obstacle group at Start and another whenever the player's height enters a
 * different slot.
 */
#include "app/Games/Wave/WaveObstacleController.h"

#include <cmath>

#include "engine/core/Random.h"

namespace Games::Wave {

void WaveObstacleController::Start() {
  obstacleCount = static_cast<int>(obstaclesArray.size());
  Spawn();
}

void WaveObstacleController::Update() {
  if (!player || distanceToNext <= 0) return;
  // Truncates towards zero: for a slot height of 30, y = 59 gives 1, y = 60 gives 2, and a ball
  // resting just below 0 is still in slot 0.
  const double slot = std::trunc(static_cast<double>(player->GetTransform().Position().y) /
                                 static_cast<double>(distanceToNext));
  if (static_cast<int>(slot) == playerDistanceIndex) return;
  Spawn();
  playerDistanceIndex = static_cast<int>(slot);
}

void WaveObstacleController::Spawn() {
  if (obstacleCount <= 0) return;
  const engine::ObjectTemplate* chosen = obstaclesArray[engine::Random::Range(0, obstacleCount)];
  if (!chosen) return;
  const engine::Vector3 at{0, static_cast<float>(obstacleIndex * distanceToNext), 0};
  engine::Instantiate(*chosen, at, engine::Quaternion::Identity(), &GetTransform());
  ++obstacleIndex;
}

}  // namespace Games::Wave
