#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>

#include "engine/time/BackgroundTimer.h"

namespace Support::Extensions {

// The current engine's fire-and-forget timers: each runs its callback once on its own thread.
// Finished ones are joined when the next is armed; pending ones are cancelled with the engine.
class OneShotTimers {
 public:
  static OneShotTimers& Current();

  void Arm(engine::Clock& clock, double seconds, std::function<void()> callback);
  std::size_t PendingCount();

 private:
  struct Entry {
    std::shared_ptr<std::atomic<bool>> fired;
    std::unique_ptr<engine::BackgroundTimer> timer;
  };
  void JoinFinished();

  std::mutex mutex_;
  std::list<Entry> entries_;
};

}  // namespace Support::Extensions
