#pragma once

#include <concepts>
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine {

template <typename T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Color>;

// The value at progress t from start towards end; t runs past 1 for incremental loops and for
// eases that overshoot.
template <Tweenable T>
using Interpolator = std::function<T(const T& start, const T& end, float t)>;

template <Tweenable T>
T LerpUnclamped(const T& start, const T& end, float t) {
  if constexpr (std::same_as<T, Color>) {
    return {start.r + (end.r - start.r) * t, start.g + (end.g - start.g) * t,
            start.b + (end.b - start.b) * t, start.a + (end.a - start.a) * t};
  } else {
    return start + (end - start) * t;
  }
}

// A tween of one property read through a getter and written through a setter. The start value
// is read when the tween leaves its delay.
template <Tweenable T>
class ValueTween final : public TweenCore {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
             Interpolator<T> interpolate = LerpUnclamped<T>)
      : TweenCore(duration),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        end_(end),
        interpolate_(std::move(interpolate)) {}

 private:
  void Begin() override { start_ = getter_(); }
  void Release() override {
    TweenCore::Release();
    getter_ = nullptr;
    setter_ = nullptr;
  }
  void Render(float eased, int loop, int outerIncrements) override {
    setter_(
        interpolate_(start_, end_, eased + static_cast<float>(Increments(loop, outerIncrements))));
  }

  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
  Interpolator<T> interpolate_;
};

}  // namespace engine
