#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "engine/time/Clock.h"

namespace engine {

// Runs a callback on its own thread every interval (or once), timed by the engine's clock.
// The callback must not touch scene objects: it runs beside the main thread. It may stop and
// destroy its own timer: the running thread keeps what it uses until it ends.
class BackgroundTimer {
 public:
  BackgroundTimer(Clock& clock, double intervalSeconds, bool repeat,
                  std::function<void()> callback);
  ~BackgroundTimer();  // stops; joins unless called from the callback
  BackgroundTimer(const BackgroundTimer&) = delete;
  BackgroundTimer& operator=(const BackgroundTimer&) = delete;

  void Stop();
  bool IsRunning() const { return thread_.joinable(); }

 private:
  struct Shared;
  static void Loop(const std::shared_ptr<Shared>& shared, double firstDeadline);

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace engine
