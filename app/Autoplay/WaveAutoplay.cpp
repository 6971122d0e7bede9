#include "app/Autoplay/WaveAutoplay.h"

#include <algorithm>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Autoplay {

namespace {

constexpr float kHorizon = 1.5f;
// Each plan ends letting go for this long, so that it never climbs where it cannot get out.
constexpr float kBailOut = 0.4f;
constexpr float kLookStep = 1.0f / 60;
constexpr float kPlanStep = 0.1f;
constexpr float kMargin = 0.12f;
constexpr float kBelow = 4, kAbove = 16;  // what the eye takes in around the ball

// The times looked at, from one step ahead to the end of the longest plan's bail-out.
const std::vector<float>& LookTimes() {
  static const std::vector<float> times = [] {
    std::vector<float> all;
    for (float t = kLookStep; t <= kHorizon + kBailOut + 1e-4f; t += kLookStep) all.push_back(t);
    return all;
  }();
  return times;
}

float BallRadius(const engine::GameObject& player) {
  const auto* renderer = player.GetComponent<engine::SpriteRenderer>();
  const float size = renderer ? renderer->ShapeSize().x : 1;
  return size * player.GetTransform().LossyScale().x / 2;
}

// Somewhere on the play field, away from the labels at the top.
engine::Vector2 PressPoint() {
  return {static_cast<float>(engine::Screen::Width()) / 2,
          static_cast<float>(engine::Screen::Height()) / 3};
}

}  // namespace

void WaveAutoplay::Step() {
  const engine::GameObject* player = Find(Games::Wave::WaveNames::kPlayer);
  if (!player) {
    Hold(false);
    return;
  }
  const double now = Now();
  StartPlayTime();
  if (OutOfPlayTime()) {
    Leave();
    return;
  }
  const engine::Vector3 position = player->GetTransform().Position();
  swing_.Observe(now, position.x);
  climb_.Observe(now, position.y, holding_);
  obstacles_.Observe(now, position.y - kBelow, position.y + kAbove);
  collectibles_.Observe(now, position.y - kBelow, position.y + kAbove);
  // Like a new player, watch the ball swing a while before touching anything.
  if (!swing_.Ready()) return;

  const std::vector<float>& times = LookTimes();
  swingAt_.clear();
  for (const float t : times) swingAt_.push_back(swing_.XAfter(t));
  obstacles_.Foresee(times);
  collectibles_.Foresee(times);
  const engine::Vector2 ball{position.x, position.y};
  const float radius = BallRadius(*player) + kMargin;
  Plan best{0, 0};
  float bestWorth = Worth(best, ball, radius);
  for (float edge = kPlanStep; edge <= kHorizon + 1e-4f; edge += kPlanStep) {
    for (const Plan plan : {Plan{0, edge}, Plan{edge, kHorizon}}) {
      const float worth = Worth(plan, ball, radius);
      if (worth > bestWorth) {
        bestWorth = worth;
        best = plan;
      }
    }
  }
  Hold(best.holdFrom == 0 && best.holdUntil > 0);
}

// Time clear of obstacles first; a plan that stays clear adds its points and its climb.
float WaveAutoplay::Worth(const Plan& plan, engine::Vector2 ball, float radius) const {
  std::vector<bool> picked;
  float y = ball.y;
  float speed = climb_.Speed();
  const std::vector<float>& times = LookTimes();
  for (std::size_t look = 0; look < times.size(); ++look) {
    const float t = times[look];
    const bool held = t > plan.holdFrom && t <= plan.holdUntil + kLookStep / 2;
    speed += climb_.Acceleration(held, speed) * kLookStep;
    y += speed * kLookStep;
    const engine::Vector2 at{swingAt_[look], y};
    if (obstacles_.Touches(at, radius, look)) return t;
    collectibles_.Touched(at, radius, look, picked);
  }
  const auto points = static_cast<float>(std::count(picked.begin(), picked.end(), true));
  return 2 * (kHorizon + kBailOut) + 2 * points + 0.1f * (y - ball.y);
}

void WaveAutoplay::Leave() {
  Hold(false);
  if (tappedExit_) return;
  if (TapNamed(Games::Wave::WaveNames::kExit)) {
    tappedExit_ = true;
    return;
  }
  Input().PressKey(engine::KeyCode::Escape);
  Input().ReleaseKey(engine::KeyCode::Escape);
}

void WaveAutoplay::Hold(bool held) {
  if (held == holding_) return;
  holding_ = held;
  if (held) {
    Input().PointerDown(PressPoint());
  } else {
    Input().PointerUp(PressPoint());
  }
}

}  // namespace Autoplay
