/*
 * Moves the ball and acts on what it touches. FixedUpdate sets x from a sine and pushes the ball
 * upwards while the screen is held, leaving the rest of the height to the physics body.
 * OnTriggerEnter2D sorts contacts by tag into Die or Collect, which report to the game controller
 * found in Awake. Once isDead is set, both movement and contacts stop.
 */
#include "app/Games/Wave/WavePlayerController.h"

#include <cmath>

#include "app/Games/Wave/WaveCameraShake.h"
#include "app/Games/Wave/WaveGameController.h"
#include "app/Games/Wave/WaveNames.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Games::Wave {

namespace {

// Both lifetimes exceed those of the particles in WaveTemplates (0.6 s and 0.4 s), so a burst
// fades before its object is destroyed.
constexpr float kDeathEffectLifetime = 0.7f;
constexpr float kCollectibleEffectLifetime = 0.5f;

// Takes the collider out of the simulation now, not at the end of the frame, so that no
// contact of the same step reaches it.
void RemoveColliders(engine::GameObject& object) {
  for (engine::Collider2D* collider : object.GetComponents<engine::Collider2D>()) {
    collider->SetEnabled(false);
    engine::Destroy(collider);
  }
}

}  // namespace

bool WavePlayerController::IsScreenHeld() {
  return engine::Input::GetMouseButton(0) || engine::Input::TouchCount() > 0;
}

void WavePlayerController::Awake() {
  body_ = GetComponent<engine::Rigidbody2D>();
  startPos = GetTransform().Position();
  // Looked up once by name, so the controller object must exist before the ball wakes; otherwise
  // points and death go unreported.
  if (engine::GameObject* controller = engine::GameObject::Find("Game Controller")) {
    controller_ = controller->GetComponent<WaveGameController>();
  }
}

void WavePlayerController::Start() {
  hueValue = static_cast<float>(engine::Random::Range(0, 10)) / 10;
  SetBackgroundColor();
}

void WavePlayerController::SetBackgroundColor() {
  if (engine::Camera* camera = engine::Camera::Main()) {
    // Paints with the stored hue first and advances it after, so hueValue holds the next colour,
    // not the one shown.
    camera->SetBackgroundColor(engine::Color::HSVToRGB(hueValue, 0.6f, 0.8f));
  }
  // Counted in tenths so that ten steps land exactly back on 0.
  const int tenths = static_cast<int>(std::lround(hueValue * 10)) + 1;
  // From 0.3, tenths is 4 and the next hue 0.4; from 0.9 it is 10 and wraps to 0.
  hueValue = tenths >= 10 ? 0.0f : static_cast<float>(tenths) / 10;
}

void WavePlayerController::FixedUpdate() {
  if (isDead) return;
  engine::Transform& transform = GetTransform();
  engine::Vector3 position = transform.Position();
  // Computed from startPos rather than added to the current x, so the swing cannot drift.
  position.x = startPos.x + delta * std::sin(engine::Time::GameTime() * lrSpeed);
  transform.SetPosition(position);
  if (IsScreenHeld() && body_) {
    const engine::Vector3 up = transform.Up() * upSpeed;
    body_->AddForce({up.x, up.y}, engine::ForceMode2D::Force);
  }
}

void WavePlayerController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (isDead) return;
  engine::GameObject& object = other.GetGameObject();
  if (object.CompareTag(WaveNames::kObstacleTag)) {
    Die();
  } else if (object.CompareTag(WaveNames::kCollectibleTag)) {
    Collect(object);
  }
}

void WavePlayerController::Die() {
  // Set first, so that a further contact is turned away at the top of OnTriggerEnter2D.
  isDead = true;
  if (engine::Camera* camera = engine::Camera::Main()) {
    if (auto* shake = camera->GetComponent<WaveCameraShake>()) shake->StartRoutine(shake->Shake());
  }
  PlayEffect(deathEffect, GetTransform().Position(), kDeathEffectLifetime);
  RemoveColliders(GetGameObject());
  if (body_) {
    // With its colliders gone the ball would drop through the ground; stopping it and making it
    // kinematic holds it where it died.
    body_->SetVelocity({0, 0});
    body_->SetIsKinematic(true);
  }
  if (controller_) controller_->CallGameOver();
}

void WavePlayerController::Collect(engine::GameObject& item) {
  SetBackgroundColor();
  PlayEffect(collectibleEffect, item.GetTransform().Position(), kCollectibleEffectLifetime);
  // The item itself lasts until the end of the frame; taking its collider out first keeps it from
  // scoring twice.
  RemoveColliders(item);
  engine::Destroy(&item);
  if (controller_) controller_->AddScore();
}

void WavePlayerController::PlayEffect(const engine::ObjectTemplate* effect, engine::Vector3 at,
                                      float lifetime) {
  if (!effect) return;
  engine::Destroy(engine::Instantiate(*effect, at, engine::Quaternion::Identity()), lifetime);
}

}  // namespace Games::Wave
