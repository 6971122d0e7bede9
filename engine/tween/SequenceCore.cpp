/*
 * Plays a sorted timeline of tweens and callbacks as one tween. Insert, InsertCallback and
 * ExtendTo build it and throw once it has begun. Render then closes each pass that a step has
 * skipped over before it shows the current one, and RenderAt places the nested tweens before it
 * fires callbacks. The showsStart and firedLoop marks keep work from being repeated within a pass,
 * and ResetRun clears them for a new run.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Guard.h"

namespace engine {
namespace {

// A huge step over a short endless sequence renders at most this many whole passes.
constexpr int kMaxCatchUpLoops = 1000;

}  // namespace

void SequenceCore::ThrowIfStarted() const {
  if (HasBegun()) throw std::logic_error("A sequence cannot change once it has started");
}

SequenceCore::SequenceCore() : TweenCore(0) {
  ease = Ease::Linear;
}

void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> tween) {
  ThrowIfStarted();
  // A tween belongs to one timeline at a time; a second one would drive the same core to different
  // positions.
  if (!tween || tween->IsNested() || tween->IsKilled())
    throw std::invalid_argument("Only a live tween outside any sequence can join a sequence");
  at = std::max(at, 0.0f);
  tween->MarkNested();
  // An endless tween would leave the timeline without an end, so it plays once.
  if (tween->Infinite()) tween->loops = 1;
  // The length is read now; settings that lengthen the tween later do not move the end.
  ExtendTo(at + tween->FullDuration());
  lastStart_ = at;
  // Upper bound puts a tween behind those with the same start, so of two joined tweens the one
  // placed later renders last and wins a shared property.
  const auto place =
      std::upper_bound(entries_.begin(), entries_.end(), at,
                       [](float time, const Entry& entry) { return time < entry.at; });
  entries_.insert(place, Entry{at, std::move(tween)});
}

void SequenceCore::InsertCallback(float at, Callback callback) {
  ThrowIfStarted();
  at = std::max(at, 0.0f);
  ExtendTo(at);
  const auto place =
      std::upper_bound(callbacks_.begin(), callbacks_.end(), at,
                       [](float time, const TimedCallback& entry) { return time < entry.at; });
  callbacks_.insert(place, TimedCallback{at, std::move(callback)});
}

void SequenceCore::ExtendTo(float time) {
  ThrowIfStarted();
  end_ = std::max(end_, time);
  duration_ = end_;
}

void SequenceCore::Release() {
  TweenCore::Release();
  for (Entry& entry : entries_) entry.tween->Release();
  entries_.clear();
  callbacks_.clear();
}

void SequenceCore::Rewind(int outerIncrements) {
  const int increments = Increments(0, outerIncrements);
  // In reverse, so that the earliest tween writes last and a shared property shows its first start
  // value.
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    entry->tween->Rewind(increments);
    entry->showsStart = true;
  }
}

void SequenceCore::ResetRun() {
  TweenCore::ResetRun();
  renderedLoop_ = 0;
  for (Entry& entry : entries_) {
    entry.tween->ResetRun();
    entry.showsStart = false;
  }
  for (TimedCallback& callback : callbacks_) callback.firedLoop = -1;
}

void SequenceCore::Render(float eased, int loop, int outerIncrements) {
  // Caps the catch-up: a jump from loop 0 to loop 5000 renders passes 4000 to 4999, then the
  // current one.
  renderedLoop_ = std::max(renderedLoop_, loop - kMaxCatchUpLoops);
  while (renderedLoop_ < loop) {
    // Brings an unfinished pass to its far end, which is time 0 when it runs backward. A step from
    // loop 0 to loop 2 finishes passes 0 and 1 here, firing their callbacks too.
    RenderAt(Backward(renderedLoop_) ? 0 : duration_, renderedLoop_, outerIncrements);
    if (IsKilled()) return;
    ++renderedLoop_;
    for (Entry& entry : entries_) {
      entry.tween->ResetRun();
      entry.showsStart = false;
    }
  }
  RenderAt(eased * duration_, loop, outerIncrements);
}

// Later tweens first show their start, then the reached ones play in start order, so the tween
// that started last decides a property that several animate.
void SequenceCore::RenderAt(float position, int loop, int outerIncrements) {
  const int increments = Increments(loop, outerIncrements);
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (entry->at <= position || entry->showsStart) continue;
    entry->tween->Rewind(increments);
    entry->showsStart = true;
  }
  for (Entry& entry : entries_) {
    if (entry.at > position) break;
    entry.tween->Goto(position - entry.at, increments);
    // In a backward pass the position can fall before this tween again, and then it needs another
    // rewind.
    entry.showsStart = false;
    if (IsKilled()) return;
  }
  FireCallbacks(position, loop);
}

void SequenceCore::FireCallbacks(float position, int loop) {
  const bool backward = Backward(loop);
  for (std::size_t i = 0; i < callbacks_.size() && !IsKilled(); ++i) {
    TimedCallback& entry = callbacks_[backward ? callbacks_.size() - 1 - i : i];
    // A backward pass meets the latest callback first: one at 3 seconds fires once the position
    // has dropped to 3 or below.
    const bool reached = backward ? entry.at >= position : entry.at <= position;
    // Comparing loop numbers lets a callback fire once per pass, with no reset between passes.
    if (!reached || entry.firedLoop == loop) continue;
    entry.firedLoop = loop;
    if (entry.callback) Guard("Sequence callback", entry.callback);
  }
}

}  // namespace engine
