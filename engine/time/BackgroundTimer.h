#pragma once

#include <functional>
#include <thread>

#include "engine/time/Clock.h"

namespace engine {

// Runs a callback on its own thread every interval (or once), timed by the engine's clock.
// The callback must not touch scene objects: it runs beside the main thread.
class BackgroundTimer {
 public:
  BackgroundTimer(Clock& clock, double intervalSeconds, bool repeat,
                  std::function<void()> callback);
  ~BackgroundTimer();  // stops and joins
  BackgroundTimer(const BackgroundTimer&) = delete;
  BackgroundTimer& operator=(const BackgroundTimer&) = delete;

  void Stop();
  bool IsRunning() const { return thread_.joinable(); }

 private:
  void Loop(double firstDeadline);

  Clock& clock_;
  const double interval_;
  const bool repeat_;
  std::function<void()> callback_;
  Clock::AlarmId alarm_;
  std::thread thread_;
};

}  // namespace engine
