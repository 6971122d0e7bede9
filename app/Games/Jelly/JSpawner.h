#pragma once

#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Games::Jelly {

class JGameManager;

// Sends obstacle groups at ever shorter intervals, now and then with a token between them.
class JSpawner : public engine::Behaviour {
 public:
  std::vector<const engine::ObjectTemplate*> obstacles;
  std::vector<const engine::ObjectTemplate*> tokens;
  float timeBetweenSpawns = 1;
  float reduceTimeBy = 0.05f;
  float minTimeBetweenSpawns = 0.3f;
  int tokenFrequency = 3;
  engine::Ref<engine::GameObject> tempToken;

  void Spawn();
  void SpawnToken();

  void Start() override;

 private:
  bool GameIsOver() const;
  engine::GameObject* Create(const std::vector<const engine::ObjectTemplate*>& from);

  engine::Ref<JGameManager> game_;
};

}  // namespace Games::Jelly
