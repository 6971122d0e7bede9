#pragma once

#include <string_view>

#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Games::Jelly {

class JGameManager;
class JScoreManager;

// What the jelly meets: an obstacle ends the game, a token fills the purse, a gate left
// behind scores.
class JCollision : public engine::Behaviour {
 public:
  // The scene's frame around the jelly, found by name by a jelly made from a template.
  static constexpr std::string_view kPlayerHolderName = "Player Holder";

  const engine::ObjectTemplate* tokenParticle = nullptr;
  const engine::ObjectTemplate* playerHolderTransparent = nullptr;
  engine::Ref<engine::Transform> playerHolderTransform;
  engine::Ref<engine::ParticleSystem> playerParticle;
  bool canCollide = true;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Collect(engine::GameObject& token);
  void PassGate();
  static void Show(const engine::ObjectTemplate* effect, engine::Vector3 at, float seconds);

  engine::Ref<JGameManager> game_;
  engine::Ref<JScoreManager> score_;
};

}  // namespace Games::Jelly
