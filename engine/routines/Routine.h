#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Awaitable.h"
#include "engine/routines/Waits.h"

namespace engine {

class Behaviour;
class RoutineHandle;
struct RoutineState;

// Where a suspended routine waits. Filled by the awaiters below, read by the scheduler.
struct RoutineWait {
  enum class Kind {
    NextFrame,
    GameTime,
    RealTime,
    Until,
    Routine,
    Operation,
    EndOfFrame,
    FixedStep
  };
  Kind kind = Kind::NextFrame;
  double until = 0;
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> routine;
  std::shared_ptr<const AwaitableOperation> operation;
};

// The return type of a frame routine: `Routine Spin() { ...; co_await NextFrame{}; }`.
// A Routine does nothing until a behaviour starts it with StartRoutine.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    promise_type& promise;
    RoutineWait wait;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Handle) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;  // set when started

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    WaitAwaiter await_transform(NextFrame) { return {*this, {}}; }
    WaitAwaiter await_transform(WaitForSeconds wait);
    WaitAwaiter await_transform(WaitForSecondsRealtime wait);
    WaitAwaiter await_transform(WaitForEndOfFrame) {
      return {*this, {RoutineWait::Kind::EndOfFrame}};
    }
    WaitAwaiter await_transform(WaitForFixedUpdate) {
      return {*this, {RoutineWait::Kind::FixedStep}};
    }
    WaitAwaiter await_transform(WaitUntil wait);
    WaitAwaiter await_transform(WaitWhile wait);
    // Starts the routine on the same host and resumes when it ends.
    WaitAwaiter await_transform(Routine routine);
    WaitAwaiter await_transform(const RoutineHandle& handle);
    template <typename Operation>
    requires std::is_base_of_v<AwaitableOperation, Operation> WaitAwaiter
    await_transform(std::shared_ptr<Operation> operation) {
      return AwaitOperation(std::move(operation));
    }

   private:
    WaitAwaiter AwaitOperation(std::shared_ptr<const AwaitableOperation> operation);
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to whoever runs it.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// A started routine, as seen by the code that started it. Tests false once the routine ended
// or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  std::shared_ptr<RoutineState> State() const { return state_.lock(); }
  bool operator==(const RoutineHandle& other) const { return State() == other.State(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

// The scheduler's record of one routine.
struct RoutineState {
  Routine::Handle coroutine;
  std::weak_ptr<RoutineState> self;
  Ref<Behaviour> host;
  std::string name;
  RoutineWait wait;
  int suspendedFrame = 0;
  int suspendedFixedStep = 0;
  bool running = false;
  bool finished = false;  // ended or stopped
  std::vector<std::weak_ptr<RoutineState>> waiters;
};

}  // namespace engine
