/*
 * Turns the jelly's trigger contacts into game events: touching an obstacle ends the game,
 * touching a token collects it, and leaving a score trigger counts a gate. Start looks up the game
 * and score managers, and each is tested before use, so a scene without them still runs.
 * canCollide gates both callbacks and stays off after a hit until JGameManager turns it on again.
 */
#include "app/Games/Jelly/JCollision.h"

#include "app/Games/Jelly/JGameManager.h"
#include "app/Games/Jelly/JScoreManager.h"
#include "app/Games/Jelly/JellyTags.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Games::Jelly {

namespace {

constexpr float kTokenParticleSeconds = 1.2f;
constexpr float kTransparentCopySeconds = 1;

}  // namespace

void JCollision::Start() {
  game_ = engine::FindObjectOfType<JGameManager>();
  score_ = engine::FindObjectOfType<JScoreManager>();
  if (!playerHolderTransform) {
    if (engine::GameObject* holder = engine::GameObject::Find(kPlayerHolderName)) {
      playerHolderTransform = &holder->GetTransform();
    }
  }
}

void JCollision::OnTriggerEnter(engine::Collider& other) {
  if (!canCollide) return;
  engine::GameObject& object = other.GetGameObject();
  if (object.CompareTag(JellyTags::kObstacle)) {
    if (game_) game_->EndPanelActivation();
    // Without this a second obstacle touched in the same crash would report the end again.
    canCollide = false;
  } else if (object.CompareTag(JellyTags::kToken)) {
    Collect(object);
  }
}

void JCollision::OnTriggerExit(engine::Collider& other) {
  // Scored on leaving and not on entering, so a gate counts only once the jelly is through it.
  if (canCollide && other.GetGameObject().CompareTag(JellyTags::kScore)) PassGate();
}

// A token drifts on a body of its own, which goes with it.
void JCollision::Collect(engine::GameObject& token) {
  if (score_) score_->IncrementToken();
  // Read before the token is destroyed, since the effect appears where the token was.
  const engine::Vector3 at = token.GetTransform().Position();
  engine::Rigidbody* body = token.GetComponentInParent<engine::Rigidbody>();
  engine::Destroy(body ? &body->GetGameObject() : &token);
  Show(tokenParticle, at, kTokenParticleSeconds);
}

void JCollision::PassGate() {
  if (score_) score_->IncrementScore();
  if (playerParticle) playerParticle->Play();
  if (playerHolderTransform) {
    Show(playerHolderTransparent, playerHolderTransform->Position(), kTransparentCopySeconds);
  }
}

void JCollision::Show(const engine::ObjectTemplate* effect, engine::Vector3 at, float seconds) {
  if (!effect) return;
  // The delayed Destroy removes the copy after the given seconds, so effects do not pile up.
  engine::Destroy(engine::Instantiate(*effect, at, engine::Quaternion::Identity()), seconds);
}

}  // namespace Games::Jelly
