#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

namespace Games::Wave {

class WaveGameController;

// The ball: swings on its own, climbs while the screen is held, dies on an obstacle and
// collects points, shifting the background hue with each.
class WavePlayerController : public engine::Behaviour {
 public:
  float delta = 2.3f;
  float lrSpeed = 2.5f;
  float upSpeed = 2.5f;
  bool isDead = false;
  engine::Vector3 startPos;
  float hueValue = 0;
  const engine::ObjectTemplate* deathEffect = nullptr;
  const engine::ObjectTemplate* collectibleEffect = nullptr;

  // A finger on the screen or the mouse button down.
  static bool IsScreenHeld();

  void SetBackgroundColor();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Die();
  void Collect(engine::GameObject& item);
  static void PlayEffect(const engine::ObjectTemplate* effect, engine::Vector3 at, float lifetime);

  engine::Ref<engine::Rigidbody2D> body_;
  engine::Ref<WaveGameController> controller_;
};

}  // namespace Games::Wave
