/*
 * Runs callbacks later, in one of two ways. The overload without a host arms a one-shot timer on
 * the engine's clock, while the overload with a host starts a coroutine that alternates onUpdate
 * calls with waits before it calls onComplete. The coroutine owns its callbacks, since the
 * settings are moved into it by value.
 */
#include "app/Support/Extensions/Vantor_DelegatesExtensions.h"

#include <cmath>

#include "app/Support/Extensions/OneShotTimers.h"
#include "engine/app/Engine.h"

namespace Support::Extensions {
namespace {

struct DelayedInvocation {
  std::function<void()> onComplete;
  float delay;
  std::function<void()> onUpdate;
  std::optional<float> deltaDelay;
  float delayBeforeComplete;
  std::function<bool(bool)> extraWaitCheck;
  bool ignoreTimeScale;

  float Tick() const {
    // A delay of 2.5 gives ticks of 0.5, and a delay of 3 leaves 0 and so gives 1. Replacing zero
    // or negative ticks also keeps the loop in Run moving forward.
    const float tick = deltaDelay ? *deltaDelay : std::fmod(delay, 1.0f);
    return tick <= 0 ? 1.0f : tick;
  }
};

engine::Routine Run(DelayedInvocation call) {
  const float tick = call.Tick();
  for (float elapsed = 0;; elapsed += tick) {
    // Checked before the exit test, so it can also hold back completion after the last tick.
    if (call.extraWaitCheck) {
      while (call.extraWaitCheck(true)) co_await engine::NextFrame{};
    }
    // Ticks are not shortened to fit: with delay 2.5 and deltaDelay 1, onUpdate runs at 0, 1 and
    // 2, and the loop ends at 3.
    if (elapsed >= call.delay) break;
    Vantor_DelegatesExtensions::SafeInvoke(call.onUpdate);
    if (call.ignoreTimeScale)
      co_await engine::WaitForSecondsRealtime{tick};
    else
      co_await engine::WaitForSeconds{tick};
  }
  if (call.ignoreTimeScale)
    co_await engine::WaitForSecondsRealtime{call.delayBeforeComplete};
  else
    co_await engine::WaitForSeconds{call.delayBeforeComplete};
  Vantor_DelegatesExtensions::SafeInvoke(call.onComplete);
}

}  // namespace

void Vantor_DelegatesExtensions::InvokeAfter(std::function<void()> action, float delay) {
  const int milliseconds = static_cast<int>(delay * 1000);
  OneShotTimers::Current().Arm(engine::Engine::Current().GetClock(), milliseconds / 1000.0,
                               std::move(action));
}

engine::RoutineHandle Vantor_DelegatesExtensions::InvokeAfter(
    engine::Behaviour& host, std::function<void()> onComplete, float delay,
    std::function<void()> onUpdate, std::optional<float> deltaDelay, float delayBeforeComplete,
    std::function<bool(bool)> extraWaitCheck, bool ignoreTimeScale) {
  return host.StartRoutine(Run({std::move(onComplete), delay, std::move(onUpdate), deltaDelay,
                                delayBeforeComplete, std::move(extraWaitCheck), ignoreTimeScale}));
}

}  // namespace Support::Extensions
