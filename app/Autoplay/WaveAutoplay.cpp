#include "app/Autoplay/WaveAutoplay.h"

#include <algorithm>
#include <limits>
#include <optional>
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
// However well a plan goes, look for a better one this often.
constexpr float kReplanAfter = 0.25f;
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
  const std::optional<Plan> kept = KeptPlan(now, ball, radius);
  if (!kept) Replan(now, ball, radius);
  Hold(HeldAtFirstLook(kept ? *kept : plan_));
}

// The plan made earlier, seen from now, while it still goes as foreseen: nothing has come into
// sight or gone, it stays clear of obstacles and picks up all it was to.
std::optional<WaveAutoplay::Plan> WaveAutoplay::KeptPlan(double now, engine::Vector2 ball,
                                                         float radius) const {
  if (plannedAt_ < 0 || obstacles_.Changed() || collectibles_.Changed()) return std::nullopt;
  if (now - plannedAt_ >= kReplanAfter) return std::nullopt;
  const Plan kept = PlanSeenFrom(now);
  const Outlook outlook = Follow(kept, ball, radius);
  if (!outlook.Clear() || outlook.points < expected_.points) return std::nullopt;
  return kept;
}

// Of short plans to hold now and let go later, or to let go now and hold later, and the plan
// kept till now, the one that stays clear longest and picks up the most points on the way up.
void WaveAutoplay::Replan(double now, engine::Vector2 ball, float radius) {
  std::vector<Plan> plans{{0, 0}};
  for (float edge = kPlanStep; edge <= kHorizon + 1e-4f; edge += kPlanStep) {
    plans.push_back({0, edge});
    plans.push_back({edge, kHorizon});
  }
  if (plannedAt_ >= 0) plans.push_back(PlanSeenFrom(now));
  std::optional<Outlook> best;
  for (const Plan& plan : plans) {
    const Outlook outlook = Follow(plan, ball, radius);
    if (best && outlook.Worth() <= best->Worth()) continue;
    best = outlook;
    plan_ = plan;
  }
  expected_ = *best;
  plannedAt_ = now;
}

WaveAutoplay::Plan WaveAutoplay::PlanSeenFrom(double now) const {
  const auto since = static_cast<float>(now - plannedAt_);
  return {plan_.holdFrom - since, plan_.holdUntil - since};
}

bool WaveAutoplay::HeldAtFirstLook(const Plan& plan) {
  return kLookStep > plan.holdFrom && kLookStep <= plan.holdUntil + kLookStep / 2;
}

// Time clear of obstacles first; a plan that stays clear adds its points and its climb.
float WaveAutoplay::Outlook::Worth() const {
  if (!Clear()) return clearFor;
  return 2 * (kHorizon + kBailOut) + 2 * static_cast<float>(points) + 0.1f * climb;
}

bool WaveAutoplay::Outlook::Clear() const {
  return clearFor > kHorizon + kBailOut;
}

WaveAutoplay::Outlook WaveAutoplay::Follow(const Plan& plan, engine::Vector2 ball,
                                           float radius) const {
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
    if (obstacles_.Touches(at, radius, look)) return {t};
    collectibles_.Touched(at, radius, look, picked);
  }
  const auto points = static_cast<int>(std::count(picked.begin(), picked.end(), true));
  return {std::numeric_limits<float>::infinity(), points, y - ball.y};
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
