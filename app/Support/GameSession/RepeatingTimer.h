#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/time/BackgroundTimer.h"

namespace engine {
class Engine;
}

namespace Support::GameSession {

// A background timer that can be started and stopped again, also from inside its own tick.
// Each start begins a fresh interval. It counts on its own thread; each tick reaches the main
// thread as an outside event of the next frame, so a recorded match holds it on its frame.
class RepeatingTimer {
 public:
  RepeatingTimer(std::string source, engine::Engine& engine, double intervalSeconds,
                 std::function<void()> tick);
  ~RepeatingTimer();
  RepeatingTimer(const RepeatingTimer&) = delete;
  RepeatingTimer& operator=(const RepeatingTimer&) = delete;

  void Start();  // nothing when running
  void Stop();
  bool IsRunning() const { return running_; }

 private:
  void Tick();

  const std::string source_;
  engine::Engine& engine_;
  const double interval_;
  std::function<void()> tick_;
  std::atomic<bool> running_ = false;
  int listener_ = 0;
  std::unique_ptr<engine::BackgroundTimer> timer_;
};

}  // namespace Support::GameSession
