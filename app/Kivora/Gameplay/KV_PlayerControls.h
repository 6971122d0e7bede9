#pragma once

#include <string>
#include <vector>

#include "app/Kivora/GameData/KV_GameOverCondition.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace Kivora::Gameplay {

class KV_Knife;

// Turns a tap below the top tenth of the screen into a throw of the readied knife, and keeps
// one knife of the pool readied at a time.
class KV_PlayerControls : public engine::Behaviour {
 public:
  static constexpr engine::Vector2 kThrowForce{0, 25};
  static constexpr float kThrowTorque = -5;
  static constexpr float kTapZone = 0.9f;

  std::vector<engine::Ref<KV_Knife>> _knives;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void SetKnifeToShoot();
  void ShootKnife();
  void FruitSetCleared();
  void GameOver(GameData::KV_GameOverCondition gameOverCondition, const std::string& message);

  bool IsKnifeReady() const { return _isKnifeReady; }
  KV_Knife* CurrentKnife() const;

 private:
  static bool TappedInZone();

  int _currentKnifeIndex = 0;
  bool _isKnifeReady = false;
  engine::EventToken _onReadyKnife, _onFruitSetCleared, _onGameOver;
};

}  // namespace Kivora::Gameplay
