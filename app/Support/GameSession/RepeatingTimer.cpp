/*
 * Turns a background timer's ticks into main-thread calls: the timer posts an outside event under
 * source_, and the listener registered in the constructor answers it with Tick(), which runs tick_
 * while running_ holds.
 */
#include "app/Support/GameSession/RepeatingTimer.h"

#include "engine/app/Engine.h"

namespace Support::GameSession {

RepeatingTimer::RepeatingTimer(std::string source, engine::Engine& engine, double intervalSeconds,
                               std::function<void()> tick)
    : source_(std::move(source)), engine_(engine), interval_(intervalSeconds),
      tick_(std::move(tick)) {
  listener_ = engine_.GetInput().OnOutside(source_, [this] { Tick(); });
}

RepeatingTimer::~RepeatingTimer() {
  Stop();
  engine_.GetInput().RemoveOutside(listener_);
}

void RepeatingTimer::Start() {
  if (running_) return;
  timer_.reset();
  // Set before the timer exists, so that its first tick is not dropped by Tick().
  running_ = true;
  timer_ = std::make_unique<engine::BackgroundTimer>(
      engine_.GetClock(), interval_, true, [this] { engine_.GetInput().PostOutside(source_); });
}

void RepeatingTimer::Stop() {
  running_ = false;
  timer_.reset();
}

// On the main thread; a tick posted before a stop is dropped.
void RepeatingTimer::Tick() {
  if (running_) tick_();
}

}  // namespace Support::GameSession
