#pragma once

#include <functional>

namespace engine {

// Named ease curves: each maps linear progress in [0, 1] to eased progress, 0 to 0 and 1 to 1.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// A custom curve; like the named ones it should map 0 to 0 and 1 to 1.
using EaseFunction = std::function<float(float)>;

float EaseValue(Ease ease, float t);

}  // namespace engine
