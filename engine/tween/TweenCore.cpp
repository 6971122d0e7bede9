/*
 * Runs a tween's clock. Advance adds a delta to the elapsed time and hands the sum to Goto, which
 * turns an absolute time into a loop index and a progress within that loop, renders them and fires
 * the callbacks that fall due. The begun, started, completed and killed flags decide what a call
 * may still do. Killed is final, while ResetRun clears started and completed so that a run can
 * play again.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Frame deltas are floats: a pass of 1 s after sixty steps of 1/60 s may end a hair short.
constexpr double kEndTolerance = 1e-6;

}  // namespace

TweenCore::TweenCore(float duration)
    : duration_(std::max(duration, 0.0f)), createdFrame_(Time::FrameCount()) {}

void TweenCore::SetTarget(Object* object) {
  target_ = object;
  hasTarget_ = object != nullptr;
}

float TweenCore::FullDuration() const {
  return delay + duration_ * std::max(loops, 1);
}

void TweenCore::Advance(float delta) {
  if (playing_ && !killed_) Goto(elapsed_ + delta);
}

void TweenCore::Goto(double elapsed, int outerIncrements) {
  if (killed_ || TargetDestroyed()) {
    killed_ = true;
    return;
  }
  const double end = FullDuration();
  if (completed_ && elapsed_ >= end && elapsed >= end) return;  // a finished child at rest
  elapsed_ = elapsed;
  if (elapsed < delay) return;
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  // Callbacks can kill the tween, so the result of Fire is checked before anything more is
  // rendered.
  if (!started_) {
    started_ = true;
    if (!Fire(onStart)) return;
  }
  const double played = elapsed - delay;
  const double length = static_cast<double>(duration_) * loops;
  // A zero duration counts as finished at once, which also keeps it out of the divisions below.
  const bool finished = duration_ <= 0 || (!Infinite() && played >= length - kEndTolerance);
  int loop = std::max(loops, 1) - 1;
  float t = 1;
  // With delay 1, duration 2 and loops 3, elapsed 4.5 gives played 3.5, loop 1 and t 0.75; a yoyo
  // plays loop 1 backwards and shows 0.25. The tolerance can pick the next loop slightly early,
  // making t a hair negative, hence the clamp to 0.
  if (!finished) {
    loop = static_cast<int>(std::floor((played + kEndTolerance) / duration_));
    t = static_cast<float>(std::max(played / duration_ - loop, 0.0));
  }
  Render(Eased(Backward(loop) ? 1 - t : t), loop, outerIncrements);
  if (!Fire(onUpdate) || !finished || completed_) return;
  completed_ = true;
  Fire(onComplete);
}

void TweenCore::Rewind(int outerIncrements) {
  // Before Begin has run there is no captured start value to show.
  if (begun_ && !killed_ && !TargetDestroyed()) Render(Eased(0), 0, outerIncrements);
}

void TweenCore::ResetRun() {
  started_ = false;
  completed_ = false;
}

void TweenCore::Complete() {
  if (killed_) return;
  if (!Infinite()) {
    Goto(FullDuration());
    killed_ = true;
    return;
  }
  // Moves a tween still in its delay to the delay's end, so that Begin runs before the loop's end
  // is rendered.
  Goto(std::max(elapsed_, static_cast<double>(delay)));
  if (begun_ && !killed_) {
    const int loop = duration_ > 0 ? static_cast<int>((elapsed_ - delay) / duration_) : 0;
    Render(Eased(Backward(loop) ? 0 : 1), loop, 0);
    completed_ = true;
    Fire(onComplete);
  }
  killed_ = true;
}

void TweenCore::Release() {
  onStart = onUpdate = onComplete = nullptr;
  customEase = nullptr;
}

void TweenCore::Restart() {
  if (killed_) return;
  Rewind(0);
  ResetRun();
  elapsed_ = 0;
  playing_ = true;
}

float TweenCore::Eased(float t) const {
  return customEase ? customEase(t) : EaseValue(ease, t);
}

int TweenCore::Increments(int loop, int outerIncrements) const {
  const int passes = std::max(loops, 1);
  switch (loopType) {
    case LoopType::Incremental:
      // Loop 1 of 3 with one outer pass behind it gives 1 + 1 * 3 = 4.
      return loop + outerIncrements * passes;
    case LoopType::Yoyo:
      // An even number of passes ends back at the start and adds nothing; an odd number ends one
      // step further on.
      return outerIncrements * (passes % 2);
    case LoopType::Restart:
      return outerIncrements;
  }
  return outerIncrements;
}

bool TweenCore::Fire(const Callback& callback) {
  if (callback) Guard("Tween callback", callback);
  return !killed_;
}

}  // namespace engine
