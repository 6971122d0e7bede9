#include "engine/time/BackgroundTimer.h"

#include "engine/core/Log.h"

namespace engine {

BackgroundTimer::BackgroundTimer(Clock& clock, double intervalSeconds, bool repeat,
                                 std::function<void()> callback)
    : clock_(clock), interval_(intervalSeconds), repeat_(repeat), callback_(std::move(callback)) {
  const double first = clock_.Now() + interval_;
  alarm_ = clock_.SetAlarm(first);
  thread_ = std::thread([this, first] { Loop(first); });
}

BackgroundTimer::~BackgroundTimer() {
  Stop();
}

void BackgroundTimer::Stop() {
  if (!thread_.joinable()) return;
  clock_.Cancel(alarm_);
  if (thread_.get_id() == std::this_thread::get_id()) {
    thread_.detach();  // stopped from its own callback: the loop ends after it returns
    return;
  }
  thread_.join();
}

void BackgroundTimer::Loop(double deadline) {
  while (clock_.WaitForAlarm(alarm_)) {
    try {
      if (callback_) callback_();
    } catch (const std::exception& error) {
      Log::Error("Background timer callback failed: {}", error.what());
    }
    if (!repeat_) break;
    // A fixed cadence, not drifting with the callback's own cost.
    deadline += interval_;
    clock_.Rearm(alarm_, deadline);
  }
  clock_.Remove(alarm_);
}

}  // namespace engine
