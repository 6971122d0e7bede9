#pragma once

#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

namespace engine {

// The engine's real-time clock, in seconds since the engine started. Headless runs use a
// manual clock that the frame loop advances by exact steps; the desktop uses the wall clock.
// Background timers wait on it through alarms, so a headless run gives the same result every
// time: Advance returns only after every alarm that fell due has been handled.
class Clock {
 public:
  enum class Mode { Manual, Wall };
  using AlarmId = int;

  explicit Clock(Mode mode);
  // Cancels every alarm and waits for the threads still holding one (a timer stopped from its
  // own callback finishes after its timer is gone).
  ~Clock();
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  Mode GetMode() const { return mode_; }
  // Whole nanoseconds in both modes, so a recorded frame length replays bit for bit.
  double Now() const { return static_cast<double>(NowNanos()) * 1e-9; }
  long long NowNanos() const;

  // Manual clocks only: moves time forward and waits until no alarm is due or being handled.
  void Advance(double seconds) { AdvanceNanos(std::llround(seconds * 1e9)); }
  void AdvanceNanos(long long nanos);
  // The frame loop's step: the length set for this frame if one was, else the given one.
  void AdvanceFrame(double seconds);
  // Manual clocks only: the next frame's length, once (a replay, a frame that waits).
  void SetNextFrame(long long nanos) { nextFrame_ = nanos; }
  // Manual clocks only, before any alarm: where time starts (a replay starts where its run did).
  void StartAt(long long nanos);

  // Alarms, for threads that wait on this clock. Set an alarm before starting the thread that
  // waits for it, so that no Advance can slip past it.
  AlarmId SetAlarm(double deadline);
  // Blocks until the alarm is due (true) or cancelled (false).
  bool WaitForAlarm(AlarmId id);
  // After handling a due alarm: arm it again for the next deadline, or remove it.
  void Rearm(AlarmId id, double deadline);
  void Remove(AlarmId id);
  void Cancel(AlarmId id);

 private:
  struct Alarm {
    double deadline;
    bool handling = false;
    bool cancelled = false;
  };
  bool Settled() const;

  const Mode mode_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::condition_variable settled_;
  // Whole nanoseconds, so that n frames of 1/n s always add up to at least a second.
  long long manualNanos_ = 0;
  double ManualNow() const { return static_cast<double>(manualNanos_) * 1e-9; }
  long long wallStartNanos_;
  std::optional<long long> nextFrame_;
  std::map<AlarmId, Alarm> alarms_;
  AlarmId nextAlarm_ = 1;
};

}  // namespace engine
