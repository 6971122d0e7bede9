#include "app/Autoplay/FlappyAutoplay.h"

#include <algorithm>
#include <limits>

#include "app/Games/Flappy/FlappyNames.h"
#include "app/Games/Flappy/FlappyTags.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Autoplay {

namespace {

using Games::Flappy::FlappyNames;

constexpr double kWatchIntro = 0.5;
constexpr double kTapInterval = 0.12;
// A tap lifts the bird about this far above where it was, so it aims that much low.
constexpr float kAimBelowCentre = 0.45f;
constexpr float kStillRising = 1.0f;  // units per second
constexpr float kLookAhead = 1.0f / 60;
constexpr float kBirdHalfWidth = 0.25f;

engine::Vector2 TapPoint() {
  return {static_cast<float>(engine::Screen::Width()) / 2,
          static_cast<float>(engine::Screen::Height()) / 3};
}

// The right edge of what is drawn of a pipe pair.
float RightEdge(const engine::GameObject& pair) {
  float edge = -std::numeric_limits<float>::infinity();
  for (const auto* renderer : pair.GetComponentsInChildren<engine::SpriteRenderer>()) {
    edge = std::max(edge, renderer->GetBounds().Max().x);
  }
  return edge;
}

}  // namespace

void FlappyAutoplay::Step() {
  const engine::GameObject* bird = Find(FlappyNames::kBird);
  if (!bird || Find(FlappyNames::kDeathOverlay)) return;
  const double now = Now();
  const engine::Vector3 position = bird->GetTransform().Position();
  if (!PlayTimeStarted()) {
    StartPlayTime();
    restingHeight_ = position.y;
  }
  if (Find(FlappyNames::kIntroOverlay)) {
    // Out of play time too: a run that never starts would never end.
    if (PlayedFor() >= kWatchIntro || OutOfPlayTime()) Tap(now);
    return;
  }
  if (OutOfPlayTime()) return;
  Fly(now, {position.x, position.y});
}

void FlappyAutoplay::Fly(double now, engine::Vector2 bird) {
  if (lastHeight_ && bird.y != *lastHeight_) {
    climb_ = (bird.y - *lastHeight_) / static_cast<float>(now - lastChange_);
  }
  if (!lastHeight_ || bird.y != *lastHeight_) {
    lastHeight_ = bird.y;
    lastChange_ = now;
  }
  const float soon = bird.y + climb_ * kLookAhead;
  if (soon < TargetHeight(bird) && climb_ < kStillRising && now - lastTap_ >= kTapInterval) {
    Tap(now);
  }
}

float FlappyAutoplay::TargetHeight(engine::Vector2 bird) const {
  const engine::GameObject* next = nullptr;
  float nearest = std::numeric_limits<float>::infinity();
  for (const engine::GameObject* gap :
       engine::GameObject::FindGameObjectsWithTag(Games::Flappy::FlappyTags::kPipeblank)) {
    const engine::Transform* pair = gap->GetTransform().GetParent();
    if (!pair) continue;
    const float edge = RightEdge(pair->GetGameObject());
    if (edge > bird.x - kBirdHalfWidth && edge < nearest) {
      nearest = edge;
      next = &pair->GetGameObject();
    }
  }
  const float centre = next ? next->GetTransform().Position().y : restingHeight_;
  return centre - kAimBelowCentre;
}

void FlappyAutoplay::Tap(double now) {
  // The mouse alone: a touch would also count its lifting as a second tap.
  Input().PressMouse(0, TapPoint());
  Input().ReleaseMouse(0, TapPoint());
  lastTap_ = now;
}

}  // namespace Autoplay
