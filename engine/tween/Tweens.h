#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Object;

// Makes tweens and finds them again, by id or by target, among the current engine's tweens.
struct Tweens {
  // A tween of any float, vector or colour property from its value when it starts to end.
  template <Tweenable T>
  static Tween To(std::function<T()> getter, std::function<void(T)> setter,
                  std::type_identity_t<T> end, float duration,
                  Interpolator<T> interpolate = LerpUnclamped<T>) {
    TweenManager& manager = TweenManager::Current();
    auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration,
                                                std::move(interpolate));
    manager.Add(core);
    return Tween(std::move(core));
  }

  // Each returns how many tweens it reached; unknown ids and targets reach none.
  static int Kill(const TweenId& id, bool complete = false);
  static int KillTarget(const Object* target, bool complete = false);
  static int PauseTarget(const Object* target);
  static int PlayTarget(const Object* target);
  static int KillAll(bool complete = false);
  static bool IsTweening(const TweenId& id);
  static int ActiveCount();
};

}  // namespace engine
