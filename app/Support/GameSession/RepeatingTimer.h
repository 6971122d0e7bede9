#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "engine/time/BackgroundTimer.h"

namespace Support::GameSession {

// A background timer that can be started and stopped again, from the main thread or from
// inside its own tick. Each start begins a fresh interval.
class RepeatingTimer {
 public:
  RepeatingTimer(engine::Clock& clock, double intervalSeconds, std::function<void()> tick);

  void Start();  // nothing when running
  void Stop();
  bool IsRunning() const;

 private:
  engine::Clock& clock_;
  const double interval_;
  std::function<void()> tick_;
  mutable std::mutex mutex_;
  std::unique_ptr<engine::BackgroundTimer> timer_;
};

}  // namespace Support::GameSession
