#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Animation;
class Rigidbody2D;
}  // namespace engine

namespace Kivora::Gameplay {

// A knife of the pool: readied at the bottom of the screen, thrown upward, cutting every fruit
// it passes through, and back in the pool once it reaches the exit area "OOB".
class KV_Knife : public engine::Behaviour {
 public:
  static constexpr const char* kExitArea = "OOB";

  bool IsFree = true;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void Ready();
  void Shoot(engine::Vector2 force, float torque);
  void Hide();

  engine::Vector2 StartPosition() const { return _startPosition; }

 private:
  engine::Vector2 _startPosition;
  engine::Ref<engine::Rigidbody2D> _rigidBody;
  engine::Ref<engine::Animation> _animation;
};

}  // namespace Kivora::Gameplay
