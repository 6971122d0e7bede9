/*
 * Drives the tweens of the current engine. Two registered systems, one for the frame and one for
 * the fixed step, lead to Update, which picks the tweens on its clock, advances them by the delta
 * DeltaOf chooses, then drops those that were killed or now belong to a sequence. ForEach walks
 * the same list for other callers and leaves removal to Update.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/time/Time.h"

namespace engine {

TweenManager& TweenManager::Current() {
  return Engine::Current().Subsystem<TweenManager>();
}

TweenManager::TweenManager()
    : systems_{Engine::Current().AddSystem(
                   FramePhase::AfterRoutines, [this] { UpdateFrame(); }, "Tweens"),
               Engine::Current().AddSystem(
                   FramePhase::FixedStep, [this] { UpdateFixedStep(); }, "Tweens")} {}

TweenManager::~TweenManager() {
  // The systems capture this, so they must be gone before the manager is.
  for (const int system : systems_) Engine::Current().RemoveSystem(system);
  for (const auto& tween : tweens_) {
    if (!tween->IsNested()) tween->Release();
  }
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
  tweens_.push_back(std::move(tween));
}

void TweenManager::UpdateFrame() {
  Update(false);
}

void TweenManager::UpdateFixedStep() {
  Update(true);
}

// Callbacks may add tweens (they move from the next update on) and kill any tween; the list is
// only compacted once every tween has had its turn.
void TweenManager::Update(bool fixedStep) {
  const int frame = Time::FrameCount();
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The copied pointer keeps the tween alive and reachable even if a callback adds tweens and
    // the vector reallocates.
    const std::shared_ptr<TweenCore> tween = tweens_[i];
    if (tween->IsKilled() || tween->IsNested() || tween->CreatedFrame() == frame) continue;
    if ((tween->updateType == UpdateType::Fixed) != fixedStep) continue;
    // Checked here as well as in Goto, because Advance never gets that far for a paused tween.
    if (tween->TargetDestroyed()) {
      tween->Kill();
      continue;
    }
    tween->Advance(DeltaOf(*tween));
    if (tween->IsCompleted()) tween->Kill();
  }
  // Nested is tested before killed: such a tween leaves the list without Release, which would
  // strip the callbacks and accessors its sequence still plays.
  std::erase_if(tweens_, [](const auto& tween) {
    if (tween->IsNested()) return true;  // its sequence holds it now
    if (tween->IsKilled()) tween->Release();
    return tween->IsKilled();
  });
}

float TweenManager::DeltaOf(const TweenCore& tween) {
  switch (tween.updateType) {
    case UpdateType::Normal:
      return tween.ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    case UpdateType::Unscaled:
      return Time::UnscaledDeltaTime();
    case UpdateType::Fixed: {
      // A fixed step of 0.02 s at time scale 0.5 spans 0.04 s of real time. At scale 0 the plain
      // step is used, avoiding a division by zero.
      const float scale = Time::TimeScale();
      return tween.ignoreTimeScale && scale > 0 ? Time::FixedDeltaTime() / scale
                                                : Time::FixedDeltaTime();
    }
  }
  return Time::DeltaTime();
}

int TweenManager::ForEach(const std::function<bool(const TweenCore&)>& select,
                          const std::function<void(TweenCore&)>& action) {
  int matched = 0;
  // Tweens added by the action are not visited, and a kill only sets a flag, so the indexes stay
  // valid throughout.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<TweenCore> tween = tweens_[i];
    if (tween->IsKilled() || tween->IsNested() || !select(*tween)) continue;
    ++matched;
    action(*tween);
  }
  return matched;
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) {
    return !tween->IsKilled() && !tween->IsNested();
  }));
}

}  // namespace engine
