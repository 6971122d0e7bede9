/*
 * Picks one template at the start and keeps it, then Spawn reschedules itself after each random
 * delay. Outside the Playing state it creates nothing but keeps the timer going, so pipes can
 * begin once play does.
 */
#include "app/Games/Flappy/SpawnerScript.h"

#include "app/Games/Flappy/GameStateManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"

namespace Games::Flappy {

void SpawnerScript::Start() {
  if (SpawnObjects.empty()) return;
  const int chosen = engine::Random::Range(0, static_cast<int>(SpawnObjects.size()));
  SpawnObject = SpawnObjects[static_cast<std::size_t>(chosen)];
  Spawn();
}

void SpawnerScript::Spawn() {
  if (GameStateManager::GameState == GameStateBR::Playing && SpawnObject) {
    const engine::Vector3 at =
        GetTransform().Position() + engine::Vector3{0, engine::Random::Range(kLowest, kHighest), 0};
    engine::Instantiate(*SpawnObject, at, engine::Quaternion::Identity());
  }
  Invoke(&SpawnerScript::Spawn, engine::Random::Range(timeMin, timeMax));
}

}  // namespace Games::Flappy
