#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Support::Extensions {

// Null-safe and delayed invocation of callbacks.
struct Vantor_DelegatesExtensions {
  // Calls the callback when it is set; what it throws reaches the caller.
  template <typename... Params, typename... Args>
  static void SafeInvoke(const std::function<void(Params...)>& callBack, Args&&... args) {
    if (callBack) callBack(std::forward<Args>(args)...);
  }
  // Raises the event for its listeners, if any.
  template <typename... Params, typename... Args>
  static void SafeInvoke(engine::Event<Params...>& callBack, Args&&... args) {
    callBack.Invoke(std::forward<Args>(args)...);
  }

  // Runs action once, (int)(delay × 1000) ms from now, on a timer thread: it must not touch
  // scene objects.
  static void InvokeAfter(std::function<void()> action, float delay);

  // A frame routine on host: onUpdate at the start of every tick until the ticks add up to
  // delay, then onComplete after delayBeforeComplete. While extraWaitCheck(true) holds, no tick
  // starts. Ticks last deltaDelay, or the fractional part of delay, or 1 s when that is 0.
  static engine::RoutineHandle InvokeAfter(engine::Behaviour& host,
                                           std::function<void()> onComplete, float delay,
                                           std::function<void()> onUpdate = {},
                                           std::optional<float> deltaDelay = std::nullopt,
                                           float delayBeforeComplete = 0,
                                           std::function<bool(bool)> extraWaitCheck = {},
                                           bool ignoreTimeScale = false);
};

}  // namespace Support::Extensions
