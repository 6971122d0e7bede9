#include "app/Autoplay/HelixAutoplay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/Games/Helix/HelixNames.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/scene/GameObject.h"

namespace Autoplay {

namespace {

using Games::Helix::HelixNames;

constexpr float kDegreesPerWidth = 400;  // the tower's turn for a drag across the screen
constexpr float kMaxStep = 55;           // pixels a frame, under the tower's cap on one frame
constexpr int kSamples = 360;            // one a degree round the column
constexpr int kWideEnough = 20;          // degrees of gap the ball drops through cleanly

// The way a turn about the vertical carries the x axis.
float AngleOf(engine::Vector3 point) {
  return std::atan2(-point.z, point.x) * 180.0f / 3.14159265f;
}

// From -180 to 180.
float Signed(float degrees) {
  return engine::Mathf::Repeat(degrees + 180, 360) - 180;
}

using Coverage = std::array<bool, kSamples>;

// Marks the whole degrees a piece's collider spans round the column.
void Cover(const engine::Transform& piece, const engine::MeshCollider& collider,
           Coverage& covered) {
  const auto& vertices = collider.Mesh().vertices;
  if (vertices.empty()) return;
  const float first = AngleOf(piece.TransformPoint(vertices.front()));
  float low = 0, high = 0;
  for (const engine::Vector3& vertex : vertices) {
    const float offset = Signed(AngleOf(piece.TransformPoint(vertex)) - first);
    low = std::min(low, offset);
    high = std::max(high, offset);
  }
  for (float angle = std::floor(first + low); angle <= first + high; ++angle) {
    covered[static_cast<std::size_t>(engine::Mathf::Repeat(angle, kSamples))] = true;
  }
}

Coverage CoverageOf(const engine::GameObject& layer) {
  Coverage covered{};
  for (const engine::Transform* child : layer.GetTransform().Children()) {
    const auto* collider = child->GetGameObject().GetComponent<engine::MeshCollider>();
    if (collider && collider->IsSimulated()) Cover(*child, *collider, covered);
  }
  return covered;
}

// The next layer the ball meets: the highest that still holds its pieces.
const engine::GameObject* NextLayer(const engine::GameObject& tower) {
  const engine::GameObject* next = nullptr;
  for (const engine::Transform* layer : tower.GetTransform().Children()) {
    const engine::GameObject& object = layer->GetGameObject();
    if (!object.ActiveInHierarchy() || layer->ChildCount() == 0) continue;
    if (!next || layer->Position().y > next->GetTransform().Position().y) next = &object;
  }
  return next;
}

}  // namespace

std::optional<float> HelixAutoplay::TurnToGap(const engine::GameObject& ball) {
  const engine::GameObject* tower = Find(HelixNames::kTower);
  const engine::GameObject* layer = tower ? NextLayer(*tower) : nullptr;
  if (!layer) return std::nullopt;
  const Coverage covered = CoverageOf(*layer);
  const auto start = std::find(covered.begin(), covered.end(), true);
  if (start == covered.end()) return std::nullopt;
  // Walk once round from a covered degree, so that every open run is seen whole.
  const int origin = static_cast<int>(start - covered.begin());
  const float under = AngleOf(ball.GetTransform().Position());
  std::optional<float> best;
  int open = 0;
  for (int step = 1; step <= kSamples; ++step) {
    const int degree = (origin + step) % kSamples;
    if (!covered[static_cast<std::size_t>(degree)]) {
      ++open;
      continue;
    }
    if (open >= kWideEnough) {
      const float middle = static_cast<float>(degree) - static_cast<float>(open) / 2;
      const float turn = Signed(under - middle);
      if (!best || std::abs(turn) < std::abs(*best)) best = turn;
    }
    open = 0;
  }
  return best;
}

void HelixAutoplay::Step() {
  if (Find(HelixNames::kMenu)) {
    // One frame to lift the finger, the next to tap.
    if (finger_) {
      Release();
    } else {
      TapNamed(HelixNames::kMenu);
    }
    return;
  }
  const engine::GameObject* ball = Find(HelixNames::kBall);
  if (!ball) {
    Release();
    return;
  }
  StartPlayTime();
  if (OutOfPlayTime()) {
    Leave();
    return;
  }
  Drag(TurnToGap(*ball).value_or(0));
}

void HelixAutoplay::Drag(float degrees) {
  const auto width = static_cast<float>(engine::Screen::Width());
  const engine::Vector2 home{width / 2, static_cast<float>(engine::Screen::Height()) / 2};
  if (!finger_) {
    finger_ = home;
    Input().PointerDown(home);
    return;
  }
  // Dragging right turns the tower the other way.
  const float step = engine::Mathf::Clamp(-degrees * width / kDegreesPerWidth, -kMaxStep, kMaxStep);
  const engine::Vector2 next{finger_->x + step, finger_->y};
  if (next.x < width * 0.1f || next.x > width * 0.9f) {
    // Lifted where it stands, the finger flings nothing.
    Release();
    return;
  }
  if (step == 0) return;
  finger_ = next;
  Input().PointerMove(next);
}

void HelixAutoplay::Release() {
  if (!finger_) return;
  Input().PointerUp(*finger_);
  finger_.reset();
}

void HelixAutoplay::Leave() {
  if (finger_) {
    Release();
    return;
  }
  // Pausing may miss (a level loading between taps): pause again until the menu's exit shows.
  if (!TapNamed(HelixNames::kExit)) TapNamed(HelixNames::kPause);
}

}  // namespace Autoplay
