/*
 * Turns a list of timed values into a function of time. The two constructors that take keys and
 * AddKey end in Sort, so keys_ is in time order whenever Evaluate searches it or Length reads its
 * last entry. A Value must be default constructible, scale by a float and add.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

template <typename Value>
struct Keyframe {
  float time;
  Value value;
};

// Values over time through keys: blended linearly between two keys, held at the nearest key
// before the first and after the last.
template <typename Value>
class KeyframeCurve {
 public:
  KeyframeCurve() = default;
  KeyframeCurve(std::initializer_list<Keyframe<Value>> keys) : keys_(keys) { Sort(); }
  explicit KeyframeCurve(std::vector<Keyframe<Value>> keys) : keys_(std::move(keys)) { Sort(); }

  void AddKey(float time, Value value) {
    keys_.push_back({time, value});
    Sort();
  }
  const std::vector<Keyframe<Value>>& Keys() const { return keys_; }
  // Time of the last key.
  float Length() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  Value Evaluate(float time) const {
    if (keys_.empty()) return Value{};
    const auto after =
        std::upper_bound(keys_.begin(), keys_.end(), time,
                         [](float t, const Keyframe<Value>& key) { return t < key.time; });
    if (after == keys_.begin()) return keys_.front().value;
    if (after == keys_.end()) return keys_.back().value;
    const Keyframe<Value>& before = *(after - 1);
    // after->time is above time and before.time is not, so the divisor is above zero even when
    // keys share a time. Keys of 10 at 0 s and 20 at 2 s, read at 0.5 s, give t = 0.25 and 10 *
    // 0.75 + 20 * 0.25 = 12.5.
    const float t = (time - before.time) / (after->time - before.time);
    return before.value * (1 - t) + after->value * t;
  }

 private:
  // Stable, so keys at one time keep the order they were added in; Evaluate at exactly that time
  // returns the last of them, which makes a step.
  void Sort() {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
  }

  std::vector<Keyframe<Value>> keys_;
};

using AnimationCurve = KeyframeCurve<float>;
using VectorCurve = KeyframeCurve<Vector3>;

}  // namespace engine
