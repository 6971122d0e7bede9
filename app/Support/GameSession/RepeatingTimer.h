#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/time/BackgroundTimer.h"

namespace Support::GameSession {

// A background timer that can be started and stopped again, also from inside its own tick.
// Each start begins a fresh interval.
class RepeatingTimer {
 public:
  RepeatingTimer(engine::Clock& clock, double intervalSeconds, std::function<void()> tick);

  void Start();  // nothing when running
  void Stop();
  bool IsRunning() const { return running_; }

 private:
  void Tick();

  engine::Clock& clock_;
  const double interval_;
  std::function<void()> tick_;
  std::atomic<bool> running_ = false;
  // A timer stopped from its own tick finishes its thread later; the next Start or Stop joins it.
  std::unique_ptr<engine::BackgroundTimer> timer_;
};

}  // namespace Support::GameSession
