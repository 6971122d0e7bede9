/*
 * Keeps each armed timer in a mutex-guarded list until its callback has run. Arm and PendingCount
 * first clear out the finished entries.
 */
#include "app/Support/Extensions/OneShotTimers.h"

#include "engine/app/Engine.h"
#include "engine/core/Guard.h"

namespace Support::Extensions {

OneShotTimers& OneShotTimers::Current() {
  return engine::Engine::Current().Subsystem<OneShotTimers>();
}

void OneShotTimers::Arm(engine::Clock& clock, double seconds, std::function<void()> callback) {
  JoinFinished();
  auto fired = std::make_shared<std::atomic<bool>>(false);
  auto fire = [fired, callback = std::move(callback)] {
    if (callback) engine::Guard("InvokeAfter timer callback", callback);
    // Set only after the callback returns, so a callback that arms another timer does not find its
    // own entry finished and join its own thread.
    fired->store(true);
  };
  auto timer = std::make_unique<engine::BackgroundTimer>(clock, seconds, false, std::move(fire));
  std::lock_guard lock(mutex_);
  entries_.push_back({std::move(fired), std::move(timer)});
}

std::size_t OneShotTimers::PendingCount() {
  JoinFinished();
  std::lock_guard lock(mutex_);
  return entries_.size();
}

void OneShotTimers::JoinFinished() {
  std::list<Entry> finished;
  {
    std::lock_guard lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end();) {
      // Taken before the splice, which relinks the node into the other list.
      auto next = std::next(it);
      if (it->fired->load()) finished.splice(finished.end(), entries_, it);
      it = next;
    }
  }
  // Joining happens outside the lock: a callback may arm another timer.
  finished.clear();
}

}  // namespace Support::Extensions
