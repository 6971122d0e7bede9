#pragma once

#include <functional>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace engine {

// Handle to a sequence: tweens and callbacks on one timeline, played, looped and killed as one
// tween. Items are placed before it starts; a placed tween belongs to the sequence.
class Sequence : public Tween {
 public:
  // A new, empty sequence, running from the next frame like any tween.
  static Sequence Create();

  // After everything placed so far.
  Sequence& Append(const Tween& tween);
  // At the start of the last placed tween.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float at, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  explicit Sequence(std::shared_ptr<SequenceCore> core);
  SequenceCore& Timeline() const;
};

}  // namespace engine
