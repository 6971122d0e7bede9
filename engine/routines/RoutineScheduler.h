#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

struct TimeState;

// Runs the frame routines of one engine. Each phase resumes the routines whose wait is over,
// in the order they were started; a routine that ends resumes the routines awaiting it at once.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const TimeState& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait.
  RoutineHandle Start(Behaviour& host, Routine routine, std::string name);
  void Stop(const RoutineHandle& handle);
  void Stop(Behaviour& host, std::string_view name);
  void StopAll(Behaviour& host);
  void StopEverything();

  void AfterFixedStep();
  void AfterUpdate();
  void AtEndOfFrame();

  std::size_t RunningCount() const;
  // Set by the awaiters of the routine being resumed.
  void Suspend(RoutineState& state, RoutineWait wait) const;

 private:
  bool IsDue(const RoutineState& state) const;
  enum class Phase { AfterFixedStep, AfterUpdate, EndOfFrame };
  static Phase PhaseOf(RoutineWait::Kind kind);
  void RunPhase(Phase phase);
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Finish(RoutineState& state);
  void Compact();

  const TimeState& time_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::size_t finishedCount_ = 0;
};

}  // namespace engine
