/*
 * Translates the chained building calls into times on a shared SequenceCore, which does the
 * placing and playing. Create registers the core with the current TweenManager, and copies of the
 * handle build the same timeline.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Create() {
  TweenManager& manager = TweenManager::Current();
  auto core = std::make_shared<SequenceCore>();
  manager.Add(core);
  return Sequence(std::move(core));
}

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

SequenceCore& Sequence::Timeline() const {
  // The cast holds because the private constructor accepts nothing but a SequenceCore.
  return static_cast<SequenceCore&>(*Core());
}

Sequence& Sequence::Append(const Tween& tween) {
  Timeline().Insert(Timeline().End(), tween.Core());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  Timeline().Insert(Timeline().LastStart(), tween.Core());
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  Timeline().Insert(at, tween.Core());
  return *this;
}

// Moves the end but not the last start: after a two second tween and a one second interval, Append
// places at 3 while Join still places at 0.
Sequence& Sequence::AppendInterval(float seconds) {
  Timeline().ExtendTo(Timeline().End() + std::max(seconds, 0.0f));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  Timeline().InsertCallback(Timeline().End(), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  Timeline().InsertCallback(at, std::move(callback));
  return *this;
}

}  // namespace engine
