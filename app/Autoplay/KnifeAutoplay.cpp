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

// The knife waiting at the bottom of the screen, if one is.
const KV_Knife* ReadiedKnife() {
  for (const KV_Knife* knife : engine::FindObjectsOfType<KV_Knife>()) {
    if (knife->IsFree) continue;
    const auto* body = knife->GetComponent<engine::Rigidbody2D>();
    if (body && body->Velocity().SqrMagnitude() < 1e-4f) return knife;
  }
  return nullptr;
}

const KV_FruitHolder* ShownHolder() {
  const auto holders = engine::FindObjectsOfType<KV_FruitHolder>();
  return holders.empty() ? nullptr : holders.front();
}

float Difference(float to, float from) { return std::remainder(to - from, 360.0f); }

}  // namespace

void KnifeAutoplay::Step() {
  const double now = engine::Time::GameTimeAsDouble();
  if (startedAt_ < 0) startedAt_ = now;
  if (quietFrames_ > 0) {
    --quietFrames_;
    return;
  }
  const KV_Knife* knife = ReadiedKnife();
  if (!knife || !ShownHolder()) {
    seen_.clear();
    return;
  }
  const engine::Vector3 at = knife->GetTransform().Position();
  const float nearest = NearestAtArrival({at.x, at.y});
  const bool resigning = now - startedAt_ >= playSeconds_;
  if (resigning ? nearest > kMissWidth : nearest < kHitWidth) Tap();
}

float KnifeAutoplay::NearestAtArrival(engine::Vector2 knifeAt) {
  const engine::Vector3 centre = ShownHolder()->GetTransform().Position();
  const double now = engine::Time::GameTimeAsDouble();
  float nearest = std::numeric_limits<float>::infinity();
  std::map<const KV_Fruit*, Sighting> seen;
  for (const KV_Fruit* fruit : engine::FindObjectsOfType<KV_Fruit>()) {
    if (!fruit->IsCuttable()) continue;
    const engine::Vector3 p = fruit->GetTransform().Position();
    const float dx = p.x - centre.x, dy = p.y - centre.y;
    const float angle = std::atan2(dy, dx) / kRadians;
    seen[fruit] = {angle, now};
    const auto before = seen_.find(fruit);
    if (before == seen_.end() || now <= before->second.at) continue;
    const float speed =
        Difference(angle, before->second.angle) / static_cast<float>(now - before->second.at);
    const float flight = (p.y - knifeAt.y - kKnifeReach) / kKnifeSpeed + kLatency;
    const float later = (angle + speed * flight) * kRadians;
    const float x = centre.x + std::hypot(dx, dy) * std::cos(later);
    nearest = std::min(nearest, std::abs(x - knifeAt.x));
  }
  seen_ = std::move(seen);
  return nearest;
}

void KnifeAutoplay::Tap() {
  const engine::Vector2 middle{static_cast<float>(engine::Screen::Width()) / 2,
                               static_cast<float>(engine::Screen::Height()) / 2};
  input_.PointerDown(middle);
  input_.PointerUp(middle);
  quietFrames_ = kAfterTap;
  seen_.clear();
}

}  // namespace Autoplay
