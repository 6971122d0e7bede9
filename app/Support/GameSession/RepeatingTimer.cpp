#include "app/Support/GameSession/RepeatingTimer.h"

namespace Support::GameSession {

RepeatingTimer::RepeatingTimer(engine::Clock& clock, double intervalSeconds,
                               std::function<void()> tick)
    : clock_(clock), interval_(intervalSeconds), tick_(std::move(tick)) {}

void RepeatingTimer::Start() {
  std::lock_guard lock(mutex_);
  if (timer_) return;
  timer_ = std::make_unique<engine::BackgroundTimer>(clock_, interval_, true, tick_);
}

void RepeatingTimer::Stop() {
  std::unique_ptr<engine::BackgroundTimer> stopped;
  {
    std::lock_guard lock(mutex_);
    stopped = std::move(timer_);
  }
  // Outside the lock: stopping waits for a tick under way, which may itself call Stop.
  stopped.reset();
}

bool RepeatingTimer::IsRunning() const {
  std::lock_guard lock(mutex_);
  return timer_ != nullptr;
}

}  // namespace Support::GameSession
