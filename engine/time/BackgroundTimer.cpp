#include "engine/time/BackgroundTimer.h"

#include "engine/core/Guard.h"

namespace engine {

// What the timer's thread uses; it outlives the timer when the callback destroys the timer.
struct BackgroundTimer::Shared {
  Clock& clock;
  const double interval;
  const bool repeat;
  const std::function<void()> callback;
  Clock::AlarmId alarm;
};

BackgroundTimer::BackgroundTimer(Clock& clock, double intervalSeconds, bool repeat,
                                 std::function<void()> callback)
    : shared_(std::make_shared<Shared>(
          Shared{clock, intervalSeconds, repeat, std::move(callback), Clock::AlarmId{}})) {
  const double first = clock.Now() + intervalSeconds;
  shared_->alarm = clock.SetAlarm(first);
  thread_ = std::thread([shared = shared_, first] { Loop(shared, first); });
}

BackgroundTimer::~BackgroundTimer() {
  Stop();
}

void BackgroundTimer::Stop() {
  if (!thread_.joinable()) return;
  shared_->clock.Cancel(shared_->alarm);
  if (thread_.get_id() == std::this_thread::get_id()) {
    thread_.detach();  // stopped from its own callback: the loop ends after it returns
    return;
  }
  thread_.join();
}

void BackgroundTimer::Loop(const std::shared_ptr<Shared>& shared, double deadline) {
  Clock& clock = shared->clock;
  while (clock.WaitForAlarm(shared->alarm)) {
    if (shared->callback) Guard("Background timer callback", shared->callback);
    if (!shared->repeat) break;
    // A fixed cadence, not drifting with the callback's own cost.
    deadline += shared->interval;
    clock.Rearm(shared->alarm, deadline);
  }
  clock.Remove(shared->alarm);
}

}  // namespace engine
