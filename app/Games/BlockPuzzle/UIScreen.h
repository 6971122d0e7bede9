#pragma once

#include "engine/scene/Behaviour.h"

namespace Games::BlockPuzzle {

// The base of the game's screens: init() runs once, when the screen is made.
class UIScreen : public engine::Behaviour {
 public:
  void Awake() override { init(); }

 protected:
  virtual void init() {}
};

}  // namespace Games::BlockPuzzle
