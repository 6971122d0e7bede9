/*
 * Finds the parts of a splash by their place under a root object, then colours and plays them
 * together. A part that is missing stays null and is skipped, so a splash with fewer children
 * still works.
 */
#include "app/Kivora/Gameplay/SplashParticles.h"

#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Kivora::Gameplay {
namespace {

template <typename T>
T* OnChild(const engine::GameObject& root, int index) {
  const engine::Transform& transform = root.GetTransform();
  // A root with too few children gives null here instead of a request for a child that does not
  // exist.
  if (index >= transform.ChildCount()) return nullptr;
  return transform.GetChild(index)->GetGameObject().GetComponent<T>();
}

}  // namespace

SplashParticles::SplashParticles(engine::GameObject& root)
    : _animation(OnChild<engine::Animation>(root, 0)),
      _splashParticle(OnChild<engine::ParticleSystem>(root, 1)),
      _splashParticle2(OnChild<engine::ParticleSystem>(root, 2)) {}

void SplashParticles::SetColor(engine::Color color) {
  if (_animation) {
    // The drops are the direct children of the animated object; those without a sprite are passed
    // over.
    const engine::Transform& drops = _animation->GetTransform();
    for (int i = 0; i < drops.ChildCount(); ++i) {
      if (auto* sprite = drops.GetChild(i)->GetGameObject().GetComponent<engine::SpriteRenderer>())
        sprite->SetColor(color);
    }
  }
  for (const auto& spray : {_splashParticle, _splashParticle2}) {
    if (spray) spray->Main().startColor = color;
  }
}

void SplashParticles::Play() {
  if (_animation) {
    // A random turn about z keeps repeated splashes from looking alike.
    _animation->GetTransform().SetEulerAngles(
        {0, 0, static_cast<float>(engine::Random::Range(0, 360))});
    // Stopped first, so that a burst still running starts over from its beginning.
    _animation->Stop();
    _animation->Play();
  }
  for (const auto& spray : {_splashParticle, _splashParticle2}) {
    if (spray) spray->Play();
  }
}

// Only the drops are stopped; the two sprays are left to run on.
void SplashParticles::Stop() {
  if (_animation) _animation->Stop();
}

}  // namespace Kivora::Gameplay
