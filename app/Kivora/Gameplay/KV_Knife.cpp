/*
 * Moves one pooled knife through its cycle: Start parks it inactive, Ready takes it out of the
 * pool, Shoot gives it a push, and the trigger callback reports cuts and the exit to
 * KV_GameManager. IsFree is what KV_PlayerControls reads to choose a knife, so it stays false from
 * Ready until Hide. The body and the animation are optional, and their uses test for them first.
 */
#include "app/Kivora/Gameplay/KV_Knife.h"

#include "app/Kivora/Gameplay/KV_Fruit.h"
#include "app/Kivora/Managers/KV_AudioManager.h"
#include "app/Kivora/Managers/KV_GameManager.h"
#include "engine/animation/Animation.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"

namespace Kivora::Gameplay {

using Managers::KV_GameManager;

namespace {

// Grows from next to nothing: a collider cannot take a size of zero.
constexpr float kFromNothing = 0.01f;

engine::Vector3 Vector3Of(float s) { return {s, s, s}; }

}  // namespace

void KV_Knife::Start() {
  IsFree = true;
  // Where the knife stands in the scene now is where Ready puts it back before a throw.
  const engine::Vector3 at = GetTransform().Position();
  _startPosition = {at.x, at.y};
  _rigidBody = GetComponent<engine::Rigidbody2D>();
  _animation = GetGameObject().GetComponentInChildren<engine::Animation>();
  GetGameObject().SetActive(false);
}

void KV_Knife::Ready() {
  IsFree = false;
  GetGameObject().SetActive(true);
  engine::Transform& transform = GetTransform();
  // Ends a growth still running from before, which would otherwise compete with the new one over
  // the scale.
  engine::DOKill(transform);
  transform.SetLocalScale(Vector3Of(kFromNothing));
  engine::DOScale(transform, 0.8f, 0.15f).SetEase(engine::Ease::InQuad);
  transform.SetEulerAngles({0, 0, 0});
  transform.SetPosition({_startPosition.x, _startPosition.y, transform.Position().z});
  if (_animation) _animation->Play();
}

void KV_Knife::Shoot(engine::Vector2 force, float torque) {
  if (KV_GameManager::Instance()->IsGameOver) return;
  engine::Transform& transform = GetTransform();
  // A throw before the knife has grown to size ends the growth.
  engine::DOKill(transform);
  transform.SetLocalScale({0.8f, 0.8f, 0.8f});
  if (_animation) _animation->Stop();
  if (_rigidBody) {
    _rigidBody->AddForce(force, engine::ForceMode2D::Impulse);
    _rigidBody->AddTorque(torque, engine::ForceMode2D::Impulse);
  }
  Managers::KV_AudioManager::Instance()->Play("Shoot");
}

void KV_Knife::Hide() {
  if (_rigidBody) {
    _rigidBody->SetVelocity({0, 0});
    // A spin left over from the throw must not carry into the next one.
    _rigidBody->SetAngularVelocity(0);
  }
  GetGameObject().SetActive(false);
  IsFree = true;
}

void KV_Knife::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.GetGameObject().GetName() == kExitArea) {
    // Told while IsFree is still false: the manager may ask for the next knife during this call,
    // and this one must not be picked only for Hide to switch it off again.
    KV_GameManager::Instance()->KnifeOutOfBounds(GetGameObject().GetName());
    Hide();
    return;
  }
  auto* fruit = other.GetGameObject().GetComponent<KV_Fruit>();
  if (!fruit) return;
  const engine::Vector3 at = fruit->GetTransform().Position();
  KV_GameManager::Instance()->AddScore({at.x, at.y}, GetGameObject().GetName());
  fruit->Split();
}

}  // namespace Kivora::Gameplay
