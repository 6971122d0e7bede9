#include "app/Autoplay/KnifeAutoplay.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "app/Kivora/Gameplay/KV_Fruit.h"
#include "app/Kivora/Gameplay/KV_FruitHolder.h"
#include "app/Kivora/Gameplay/KV_Knife.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/physics2d/CircleCollider2D.h"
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

// The knife waiting at the bottom of the screen, once no other is in the air: a knife still
// flying may take the very fruit the next one is aimed at.
const KV_Knife* ReadiedKnife() {
  const KV_Knife* readied = nullptr;
  for (const KV_Knife* knife : engine::FindObjectsOfType<KV_Knife>()) {
    if (knife->IsFree) continue;
    const auto* body = knife->GetComponent<engine::Rigidbody2D>();
    if (!body) continue;
    if (body->Velocity().SqrMagnitude() >= 1e-4f) return nullptr;
    readied = knife;
  }
  return readied;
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
  StartPlayTime();
  if (quietFrames_ > 0) {
    --quietFrames_;
    return;
  }
  const KV_Knife* knife = ReadiedKnife();
  const KV_FruitHolder* holder = ShownHolder();
  if (!knife || !holder) return;
  const engine::Vector3 at = knife->GetTransform().Position();
  const Passage passage = AtArrival(*holder, {at.x, at.y});
  if (!passage.known) return;
  if (OutOfPlayTime() ? passage.clearance > kMissClearance : passage.nearest < kHitWidth) Tap();
}

KnifeAutoplay::Passage KnifeAutoplay::AtArrival(const KV_FruitHolder& holder,
                                                engine::Vector2 knifeAt) {
  const auto& turn = holder.Rotation();
  if (turn.IsRotationComplete || turn._duration <= 0) return {};
  const engine::Vector3 centre = holder.GetTransform().Position();
  // The angles drawn this frame were taken one frame's progress back.
  const float shownAt = turn._lerpTime - engine::Time::DeltaTime() / turn._duration;
  Passage passage{true, std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::infinity()};
  for (const KV_Fruit* fruit : engine::FindObjectsOfType<KV_Fruit>()) {
    if (!fruit->IsCuttable()) continue;
    const engine::Vector3 p = fruit->GetTransform().Position();
    const float flight = (p.y - knifeAt.y - kKnifeReach) / kKnifeSpeed + kLatency;
    const float progress = shownAt + flight / turn._duration;
    if (progress > 1) return {};  // the next turn is not on screen yet
    const engine::Vector2 offset{p.x - centre.x, p.y - centre.y};
    const auto xAt = [&](float when) {
      return centre.x + Turned(offset, turn.AnglesAt(when).z - turn.AnglesAt(shownAt).z).x;
    };
    // A fast fruit needs more room: the moment of the meeting is known only so well.
    const float step = kTimingSlack / turn._duration;
    const float drift = std::abs(xAt(progress + step) - xAt(progress));
    const float off = std::abs(xAt(progress) - knifeAt.x);
    passage.nearest = std::min(passage.nearest, off + drift);
    const auto* body = fruit->GetComponent<engine::CircleCollider2D>();
    const float radius = body ? body->Radius() : 0.4f;
    passage.clearance = std::min(passage.clearance, off - drift - radius);
  }
  return passage;
}

void KnifeAutoplay::Tap() {
  const engine::Vector2 middle{static_cast<float>(engine::Screen::Width()) / 2,
                               static_cast<float>(engine::Screen::Height()) / 2};
  Input().PointerDown(middle);
  Input().PointerUp(middle);
  quietFrames_ = kAfterTap;
}

}  // namespace Autoplay
