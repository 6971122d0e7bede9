/*
 * Holds the recipes for the objects the game spawns and the animation clips they use. Register
 * ties each template name to a builder, which adds and configures components on the root object it
 * is given. The ring and burst builders are shared, with the differences passed in by small
 * lambdas. Rings and bursts are set not to play by themselves, so whoever spawns them has to start
 * them.
 */
#include "app/Games/Rings/RingsTemplates.h"

#include <string>

#include "app/Games/Rings/RingController.h"
#include "app/Games/Rings/RingSprites.h"
#include "engine/animation/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Games::Rings {

namespace {

using engine::AnimationClip;
using engine::GameObject;
using engine::TransformProperty;

// The marker runs from the first dot of its line to the third.
constexpr float kLineLength = 5.2f;
// With kLineLength, a marker along a row covers the 4.4 units between the outer dots' centres (2 *
// 2.2) and reaches 0.4 past each of them.
constexpr float kLineWidth = 0.18f;

void RingBuilder(GameObject& root, RingType type) {
  auto* renderer = root.AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(RingSprites::Ring(type));
  renderer->SetSortingOrder(RingsTemplates::kRingOrder);
  root.AddComponent<RingController>()->ringType = type;
  auto* animation = root.AddComponent<engine::Animation>();
  animation->SetPlayAutomatically(false);
  // One clip object is shared by all rings, so changing it at run time would change every ring.
  animation->AddClip(RingsTemplates::BigRingScale());
}

// Changes only the alpha, so a colour given to the marker after it was built survives the fade. An
// object without a sprite renderer is left alone.
void SetAlpha(GameObject& object, float alpha) {
  if (auto* renderer = object.GetComponent<engine::SpriteRenderer>()) {
    engine::Color color = renderer->GetColor();
    color.a = alpha;
    renderer->SetColor(color);
  }
}

// The marker's long side lies along y, so scaling y from 0.1 to 1 grows it from 0.52 to 5.2 units
// in 0.12 s. It stays opaque until 0.15 s and has faded out at 0.3 s.
std::shared_ptr<AnimationClip> LineFlash() {
  auto clip = std::make_shared<AnimationClip>("LineFlash");
  clip->Animate(TransformProperty::LocalScale, {{0, {1, 0.1f, 1}}, {0.12f, {1, 1, 1}}});
  clip->Animate(SetAlpha, {{0, 1}, {0.15f, 1}, {0.3f, 0}});
  return clip;
}

void LineBuilder(GameObject& root) {
  auto* renderer = root.AddComponent<engine::SpriteRenderer>();
  renderer->SetShapeSize({kLineWidth, kLineLength});
  // One above the rings' order, 3 against 2, so the marker is drawn over the rings it crosses.
  renderer->SetSortingOrder(RingsTemplates::kRingOrder + 1);
  root.AddComponent<engine::Animation>()->AddClip(LineFlash());
}

void BurstBuilder(GameObject& root, engine::Color color, int count, float speed, float lifetime) {
  auto* particles = root.AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& settings = particles->Main();
  settings.playOnAwake = false;
  settings.startColor = color;
  settings.burstCount = count;
  settings.startSpeed = speed;
  settings.startLifetime = lifetime;
  // Follows the lifetime, so a longer-lived burst also gets a longer duration without a second
  // setting to keep in step.
  settings.duration = lifetime;
  settings.startSize = 0.16f;
}

}  // namespace

// Built on the first call and shared from then on. The ring swells to 1.18 at 0.08 s and is gone
// at 0.3 s; that last key sets the clip's length, so moving it also changes how long a clear
// lasts.
std::shared_ptr<AnimationClip> RingsTemplates::BigRingScale() {
  static const auto clip = [] {
    auto made = std::make_shared<AnimationClip>(RingController::kShrinkClip);
    made->Animate(TransformProperty::LocalScale,
                  {{0, {1, 1, 1}}, {0.08f, {1.18f, 1.18f, 1}}, {0.3f, {0, 0, 1}}});
    return made;
  }();
  return clip;
}

std::shared_ptr<AnimationClip> RingsTemplates::ComboText() {
  static const auto clip = [] {
    auto made = std::make_shared<AnimationClip>("comboText");
    made->Animate(
        TransformProperty::LocalScale,
        {{0, {0.5f, 0.5f, 1}}, {0.15f, {1.25f, 1.25f, 1}}, {0.3f, {1, 1, 1}}, {1, {1, 1, 1}}});
    return made;
  }();
  return clip;
}

void RingsTemplates::Register() {
  engine::Resources::RegisterTemplate(
      std::string(kBigRing), [](GameObject& root) { RingBuilder(root, RingType::BIG_RING); });
  engine::Resources::RegisterTemplate(
      std::string(kNormalRing), [](GameObject& root) { RingBuilder(root, RingType::NORMAL_RING); });
  engine::Resources::RegisterTemplate(
      std::string(kSmallRing), [](GameObject& root) { RingBuilder(root, RingType::SMALL_RING); });
  engine::Resources::RegisterTemplate(std::string(kLine), LineBuilder);
  engine::Resources::RegisterTemplate(std::string(kRingExplode), [](GameObject& root) {
    BurstBuilder(root, engine::Color::White(), 22, 3.5f, 0.5f);
  });
  engine::Resources::RegisterTemplate(std::string(kComboExplode), [](GameObject& root) {
    BurstBuilder(root, {1, 0.85f, 0.3f, 1}, 60, 6, 0.8f);
  });
}

}  // namespace Games::Rings
