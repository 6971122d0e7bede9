#include "app/Autoplay/KnifeAutoplay.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "app/Kivora/Gameplay/KV_Fruit.h"
#include "app/Kivora/Gameplay/KV_FruitHolder.h"
#include "app/Kivora/Gameplay/KV_Knife.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Autoplay {

namespace {

using Kivora::Gameplay::KV_Fruit;
using Kivora::Gameplay::KV_FruitHolder;
using Kivora::Gameplay::KV_Knife;

constexpr float kRadians = std::numbers::pi_v<float> / 180;
// Frames to leave the screen alone after a tap, while the throw gets under way.
constexpr int kAfterTap = 3;
// Half the knife's length, from its middle to its tip.
constexpr float kKnifeReach = 0.5f;
constexpr float kUnknown = std::numeric_limits<float>::quiet_NaN();

// The knife waiting at the bottom of the screen, if one is.
const KV_Knife* ReadiedKnife() {
  for (const KV_Knife* knife : engine::FindObjectsOfType<KV_Knife>()) {
    if (knife->IsFree) continue;
    const auto* body = knife->GetComponent<engine::Rigidbody2D>();
    if (body && body->Velocity().SqrMagnitude() < 1e-4f) return knife;
  }
  return nullptr;
}

// The holder on screen, once it has grown to its size.
const KV_FruitHolder* ShownHolder() {
  for (const KV_FruitHolder* holder : engine::FindObjectsOfType<KV_FruitHolder>()) {
    if (holder->GetTransform().LocalScale().x > 0.99f && holder->IsRotating()) return holder;
  }
  return nullptr;
}

engine::Vector2 Turned(engine::Vector2 v, float degrees) {
  const float c = std::cos(degrees * kRadians), s = std::sin(degrees * kRadians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void KnifeAutoplay::Step() {
  const double now = engine::Time::GameTimeAsDouble();
  if (startedAt_ < 0) startedAt_ = now;
  if (quietFrames_ > 0) {
    --quietFrames_;
    return;
  }
  const KV_Knife* knife = ReadiedKnife();
  const KV_FruitHolder* holder = ShownHolder();
  if (!knife || !holder) return;
  const engine::Vector3 at = knife->GetTransform().Position();
  const float nearest = NearestAtArrival(*holder, {at.x, at.y});
  if (std::isnan(nearest)) return;
  const bool resigning = now - startedAt_ >= playSeconds_;
  if (resigning ? nearest > kMissWidth : nearest < kHitWidth) Tap();
}

float KnifeAutoplay::NearestAtArrival(const KV_FruitHolder& holder, engine::Vector2 knifeAt) {
  const auto& turn = holder.Rotation();
  if (turn.IsRotationComplete || turn._duration <= 0) return kUnknown;
  const engine::Vector3 centre = holder.GetTransform().Position();
  // The angles drawn this frame were taken one frame's progress back.
  const float shownAt = turn._lerpTime - engine::Time::DeltaTime() / turn._duration;
  float nearest = std::numeric_limits<float>::infinity();
  for (const KV_Fruit* fruit : engine::FindObjectsOfType<KV_Fruit>()) {
    if (!fruit->IsCuttable()) continue;
    const engine::Vector3 p = fruit->GetTransform().Position();
    const float flight = (p.y - knifeAt.y - kKnifeReach) / kKnifeSpeed + kLatency;
    const float progress = shownAt + flight / turn._duration;
    if (progress > 1) return kUnknown;  // the next turn is not on screen yet
    const float turned = turn.AnglesAt(progress).z - turn.AnglesAt(shownAt).z;
    const engine::Vector2 later = Turned({p.x - centre.x, p.y - centre.y}, turned);
    nearest = std::min(nearest, std::abs(centre.x + later.x - knifeAt.x));
  }
  return nearest;
}

void KnifeAutoplay::Tap() {
  const engine::Vector2 middle{static_cast<float>(engine::Screen::Width()) / 2,
                               static_cast<float>(engine::Screen::Height()) / 2};
  input_.PointerDown(middle);
  input_.PointerUp(middle);
  quietFrames_ = kAfterTap;
}

}  // namespace Autoplay
