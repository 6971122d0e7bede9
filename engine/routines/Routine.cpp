/*
 * Turns whatever a routine awaits into a RoutineWait and hands it to the engine's routine
 * scheduler. The await_transform overloads each describe one kind of wait, and await_suspend
 * passes it on when the routine suspends. Routine is the sole owner of its coroutine frame, while
 * RoutineHandle only observes the shared state.
 */
#include "engine/routines/Routine.h"

#include <exception>

#include "engine/app/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

Routine::WaitAwaiter AwaitRoutine(Routine::promise_type& promise,
                                  const std::shared_ptr<RoutineState>& other) {
  if (!other || other->finished) return {promise, {}, true};
  // The waiter is registered on the other routine, and the wait in turn holds that routine's state
  // alive.
  other->waiters.push_back(promise.state->self);
  return {promise, RoutineWait{RoutineWait::Kind::Routine, 0, {}, other, {}}};
}

}  // namespace

void Routine::WaitAwaiter::await_suspend(Handle) noexcept {
  // After this, control returns to whoever resumed the routine.
  Engine::Current().Routines().Suspend(*promise.state, std::move(wait));
}

void Routine::promise_type::unhandled_exception() noexcept {
  // The routine ends here; the frame goes on.
  const std::string where = state && state->name.size() ? " '" + state->name + "'" : "";
  Log::Error("Routine{} stopped by an exception: {}", where, CurrentFailure());
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
  // The deadline is absolute and fixed at the await: 2.5 seconds awaited at game time 10 end at
  // 12.5.
  return {*this, {RoutineWait::Kind::GameTime, Time::GameTimeAsDouble() + wait.seconds}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
  return {*this, {RoutineWait::Kind::RealTime, Time::State().unscaledTime + wait.seconds}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
  return {*this, {RoutineWait::Kind::Until, 0, std::move(wait.condition)}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) {
  // Negating the condition lets both condition waits share the Until kind.
  return {*this, {RoutineWait::Kind::Until, 0, [condition = std::move(wait.condition)] {
                    return !condition();
                  }}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Routine routine) {
  Behaviour* host = state->host.Get();
  // Without a host the inner routine is never started; its frame is destroyed with the parameter.
  if (!host) return {*this, {}, true};
  // The inner routine runs on the same host. Should it already be finished when Start returns,
  // AwaitRoutine adds no waiter.
  const auto other = Engine::Current().Routines().Start(*host, std::move(routine), {}).State();
  return AwaitRoutine(*this, other);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& handle) {
  return AwaitRoutine(*this, handle.State());
}

Routine::WaitAwaiter Routine::promise_type::AwaitOperation(
    std::shared_ptr<const AwaitableOperation> operation) {
  if (!operation || operation->IsDone()) return {*this, {}, true};
  // The wait shares ownership, so the operation lives on even if the caller drops it.
  return {*this, RoutineWait{RoutineWait::Kind::Operation, 0, {}, {}, std::move(operation)}};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  // Without this test, self-assignment would destroy the frame and keep its dangling handle.
  if (this != &other) {
    if (handle_) handle_.destroy();
    // Emptying the source leaves one owner, so the frame is destroyed once.
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool RoutineHandle::IsRunning() const {
  // An expired state counts as not running.
  const auto state = state_.lock();
  return state && !state->finished;
}

}  // namespace engine
