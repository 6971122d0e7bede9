/*
 * Runs as a chain: each Spawn creates an obstacle, may book a token, and books the next Spawn.
 * Start only finds the game, so the first Spawn must be called from outside. Once the game is over
 * the chain ends, and needs another such call to go on.
 */
#include "app/Games/Jelly/JSpawner.h"

#include "app/Games/Jelly/JGameManager.h"
#include "engine/core/Random.h"

namespace Games::Jelly {

void JSpawner::Start() {
  game_ = engine::FindObjectOfType<JGameManager>();
}

void JSpawner::Spawn() {
  if (GameIsOver()) return;
  // In single precision the interval stops at 0.35: one more step would land just below 0.3.
  const float shorter = timeBetweenSpawns - reduceTimeBy;
  if (shorter >= minTimeBetweenSpawns) timeBetweenSpawns = shorter;
  Create(obstacles);
  // A frequency of 3 gives a token about one time in three, half-way to the next obstacle; 0 turns
  // tokens off.
  if (tokenFrequency > 0 && engine::Random::Range(0, tokenFrequency) == 0) {
    Invoke(&JSpawner::SpawnToken, timeBetweenSpawns / 2);
  }
  Invoke(&JSpawner::Spawn, timeBetweenSpawns);
}

void JSpawner::SpawnToken() {
  if (GameIsOver()) return;
  if (engine::GameObject* token = Create(tokens)) tempToken = token;
}

bool JSpawner::GameIsOver() const {
  return game_ && game_->gameIsOver;
}

engine::GameObject* JSpawner::Create(const std::vector<const engine::ObjectTemplate*>& from) {
  if (from.empty()) return nullptr;
  const engine::ObjectTemplate* chosen =
      from[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
  if (!chosen) return nullptr;
  return engine::Instantiate(*chosen, GetTransform().Position(), engine::Quaternion::Identity());
}

}  // namespace Games::Jelly
