/*
 * Drives coroutines through a cycle of suspend, due check and resume. Start makes a shared record
 * for a routine and runs it at once; its wait is stored in that record by Suspend, and the phase
 * methods later resume the routines whose wait is over. Finish destroys the coroutine and wakes
 * its waiters, but the record stays in routines_ until Compact removes it, so loops over the list
 * must skip finished entries.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  StopEverything();
}

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine, std::string name) {
  const Routine::Handle coroutine = routine.Release();
  // A Routine that was moved from or already released holds no coroutine, so the caller gets an
  // empty handle.
  if (!coroutine) return {};
  auto state = std::make_shared<RoutineState>();
  state->coroutine = coroutine;
  state->self = state;
  state->host = &host;
  state->name = std::move(name);
  // The promise holds only a raw pointer; the shared_ptr in routines_ keeps the record alive. Both
  // are set before Resume, because the body may reach its first wait there.
  coroutine.promise().state = state.get();
  routines_.push_back(state);
  // Host entries expire once Compact drops their records; pruning on each start keeps the list
  // from growing without end.
  std::erase_if(host.routines_, [](const auto& weak) { return weak.expired(); });
  host.routines_.push_back(state);
  Resume(state);
  return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (const auto state = handle.State()) Finish(*state);
}

void RoutineScheduler::Stop(Behaviour& host, std::string_view name) {
  // Works on a copy, since Finish can wake a waiter that starts a routine on this host and so
  // changes host.routines_.
  for (const auto& weak : std::vector(host.routines_)) {
    const auto state = weak.lock();
    if (state && state->name == name) Finish(*state);
  }
}

void RoutineScheduler::StopAll(Behaviour& host) {
  for (const auto& weak : std::exchange(host.routines_, {})) {
    if (const auto state = weak.lock()) Finish(*state);
  }
}

void RoutineScheduler::StopEverything() {
  for (const auto& state : std::vector(routines_)) Finish(*state);
  Compact();
}

void RoutineScheduler::Suspend(RoutineState& state, RoutineWait wait) const {
  state.wait = std::move(wait);
  // These stamps let IsDue tell a later frame or step from the one in which the routine suspended.
  state.suspendedFrame = time_.frameCount;
  state.suspendedFixedStep = time_.fixedStepCount;
}

bool RoutineScheduler::IsDue(const RoutineState& state) const {
  using Kind = RoutineWait::Kind;
  const RoutineWait& wait = state.wait;
  // A routine that suspends in frame 10 with a wait of 0 seconds has reached its time already, yet
  // is due only from frame 11.
  const bool laterFrame = time_.frameCount > state.suspendedFrame;
  switch (wait.kind) {
    case Kind::NextFrame:
      return laterFrame;
    case Kind::GameTime:
      return laterFrame && time_.time >= wait.until;
    case Kind::RealTime:
      return laterFrame && time_.unscaledTime >= wait.until;
    case Kind::Until:
      return laterFrame && wait.condition();
    case Kind::Routine:
      // Finish normally wakes waiters directly; this check catches a routine that had already
      // ended, or a waiter that was running at that moment.
      return !wait.routine || wait.routine->finished;
    case Kind::Operation:
      return wait.operation->IsDone();
    case Kind::EndOfFrame:
      // The phase does the timing here: RunPhase asks about this kind only at the end of the
      // frame.
      return true;
    case Kind::FixedStep:
      return time_.fixedStepCount > state.suspendedFixedStep;
  }
  return false;
}

RoutineScheduler::Phase RoutineScheduler::PhaseOf(RoutineWait::Kind kind) {
  switch (kind) {
    case RoutineWait::Kind::FixedStep:
      return Phase::AfterFixedStep;
    case RoutineWait::Kind::EndOfFrame:
      return Phase::EndOfFrame;
    default:
      return Phase::AfterUpdate;
  }
}

void RoutineScheduler::RunPhase(Phase phase) {
  // Routines started during the phase join the next pass, not this one.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Refers to the heap record, not to the vector's element, so it stays valid if the wait
    // condition starts a routine and the list reallocates.
    RoutineState& state = *routines_[i];
    if (state.finished || state.running || PhaseOf(state.wait.kind) != phase) continue;
    bool due = false;
    // A wait condition that throws ends its routine, as a throw inside the routine would.
    const auto where = [&] {
      return "Routine" + (state.name.empty() ? "" : " '" + state.name + "'") + " wait condition";
    };
    if (!Guard(where, [&] { due = IsDue(state); })) {
      Finish(state);
    } else if (due) {
      Resume(std::shared_ptr(routines_[i]));  // a copy: resuming may grow the list
    }
  }
}

void RoutineScheduler::AfterFixedStep() {
  RunPhase(Phase::AfterFixedStep);
}

void RoutineScheduler::AfterUpdate() {
  RunPhase(Phase::AfterUpdate);
}

void RoutineScheduler::AtEndOfFrame() {
  RunPhase(Phase::EndOfFrame);
  // Compacting comes after the loop, as removing entries would shift the indexes RunPhase counts
  // through.
  Compact();
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->finished) return;
  // While this is set, Finish leaves the coroutine alone: destroying one that isn't suspended is
  // undefined behaviour.
  state->running = true;
  state->coroutine.resume();
  state->running = false;
  // The final suspend keeps an ended coroutine's frame allocated, so Finish has to destroy it. For
  // a routine that stopped itself, this is the second call to Finish, the one that does the work.
  if (state->finished || state->coroutine.done()) Finish(*state);
}

void RoutineScheduler::Finish(RoutineState& state) {
  // A routine stopped from inside itself is destroyed once it has suspended (Resume).
  const bool alreadyFinished = state.finished;
  state.finished = true;
  if (state.running) return;
  if (state.coroutine) {
    state.coroutine.destroy();
    state.coroutine = {};
    ++finishedCount_;
  }
  if (alreadyFinished && state.waiters.empty()) return;
  // The list is taken out first, because a resumed waiter can run arbitrary code. Entries may be
  // stale, so a waiter is resumed only if it still waits for this very routine.
  for (const auto& weak : std::exchange(state.waiters, {})) {
    const auto waiter = weak.lock();
    if (waiter && !waiter->running && waiter->wait.kind == RoutineWait::Kind::Routine &&
        waiter->wait.routine.get() == &state) {
      Resume(waiter);
    }
  }
}

void RoutineScheduler::Compact() {
  if (finishedCount_ == 0) return;
  // A routine that stopped itself but is still executing is kept; Resume needs its record
  // afterwards.
  std::erase_if(routines_, [](const auto& state) { return state->finished && !state->running; });
  finishedCount_ = 0;
}

std::size_t RoutineScheduler::RunningCount() const {
  return std::count_if(routines_.begin(), routines_.end(),
                       [](const auto& s) { return !s->finished; });
}

}  // namespace engine
