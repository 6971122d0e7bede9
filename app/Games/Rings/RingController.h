#pragma once

#include "app/Games/Rings/RingType.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace Games::Rings {

// One ring: its size, its palette colour and whether the current clear takes it.
class RingController : public engine::Behaviour {
 public:
  static constexpr const char* kShrinkClip = "bigRingScale";

  RingType ringType = RingType::BIG_RING;
  int colorIndex = 0;
  bool destroyed = false;

  void Paint(int index, engine::Color color);
  // Plays the shrink animation the ring leaves the board with.
  void Shrink();
};

}  // namespace Games::Rings
