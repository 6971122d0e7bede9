/*
 * Keeps time either from the steady clock or from a nanosecond count moved by hand, and lets
 * threads sleep on alarms set against it. Sleeping threads wake through changed_, while settled_
 * wakes whoever waits for alarms to be dealt with. A manual step blocks until no alarm is due or
 * being handled, so every alarm thread must finish with Rearm or Remove.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {

long long SteadyNanos() {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Clock::Clock(Mode mode) : mode_(mode), wallStartNanos_(SteadyNanos()) {}

Clock::~Clock() {
  std::unique_lock lock(mutex_);
  for (auto& [id, alarm] : alarms_) alarm.cancelled = true;
  changed_.notify_all();
  // Cancelling only marks an alarm; its own thread erases it through Remove. Waiting for an empty
  // map keeps the mutex and conditions alive until then.
  settled_.wait(lock, [&] { return alarms_.empty(); });
}

long long Clock::NowNanos() const {
  if (mode_ == Mode::Wall) return SteadyNanos() - wallStartNanos_;
  std::lock_guard lock(mutex_);
  return manualNanos_;
}

void Clock::AdvanceFrame(double seconds) {
  const long long nanos = nextFrame_.value_or(std::llround(seconds * 1e9));
  nextFrame_.reset();
  AdvanceNanos(nanos);
}

void Clock::StartAt(long long nanos) {
  if (mode_ != Mode::Manual) return;
  std::lock_guard lock(mutex_);
  manualNanos_ = nanos;
}

bool Clock::Settled() const {
  for (const auto& [id, alarm] : alarms_) {
    // A due alarm counts as unsettled even before its thread wakes, so a step can't return in
    // between.
    if (alarm.handling || (!alarm.cancelled && alarm.deadline <= ManualNow())) return false;
  }
  return true;
}

void Clock::AdvanceNanos(long long nanos) {
  if (mode_ != Mode::Manual) return;
  std::unique_lock lock(mutex_);
  manualNanos_ += nanos;
  changed_.notify_all();
  settled_.wait(lock, [&] { return Settled(); });
}

Clock::AlarmId Clock::SetAlarm(double deadline) {
  std::lock_guard lock(mutex_);
  alarms_[nextAlarm_] = Alarm{deadline};
  return nextAlarm_++;
}

bool Clock::WaitForAlarm(AlarmId id) {
  std::unique_lock lock(mutex_);
  // Map references survive other alarms' inserts and erases during the wait.
  auto& alarm = alarms_.at(id);
  if (mode_ == Mode::Wall) {
    const auto until = std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::nanoseconds(wallStartNanos_) + std::chrono::duration<double>(alarm.deadline)));
    changed_.wait_until(lock, until, [&] { return alarm.cancelled; });
  } else {
    changed_.wait(lock, [&] { return alarm.cancelled || ManualNow() >= alarm.deadline; });
  }
  if (alarm.cancelled) return false;
  alarm.handling = true;
  return true;
}

void Clock::Rearm(AlarmId id, double deadline) {
  std::lock_guard lock(mutex_);
  auto& alarm = alarms_.at(id);
  alarm.deadline = deadline;
  // If the new deadline has passed too, the step keeps waiting: 1 s from zero with a 0.3 s
  // interval fires three times.
  alarm.handling = false;
  settled_.notify_all();
}

void Clock::Remove(AlarmId id) {
  std::lock_guard lock(mutex_);
  alarms_.erase(id);
  settled_.notify_all();
}

void Clock::Cancel(AlarmId id) {
  std::lock_guard lock(mutex_);
  const auto it = alarms_.find(id);
  if (it == alarms_.end()) return;
  it->second.cancelled = true;
  changed_.notify_all();
  settled_.notify_all();
}

}  // namespace engine
