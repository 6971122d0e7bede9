#pragma once

#include "engine/scene/Behaviour.h"

namespace Games::BlockPuzzle {

// On screens taller than 1.86 times their width, the canvas beside it fits the width alone, so
// that nothing is cut off at the sides.
class CanvasScaleSetter : public engine::Behaviour {
 public:
  static constexpr float kTallAspect = 1.86f;

  void Start() override;
};

}  // namespace Games::BlockPuzzle
