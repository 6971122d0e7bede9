#pragma once

#include "app/Games/BlockPuzzle/Singleton.h"
#include "engine/routines/Routine.h"

namespace Games::BlockPuzzle {

// The gate every button passes: one press at a time, so that a double tap does not act twice.
class InputManager : public Singleton<InputManager> {
 public:
  static constexpr float kGateSeconds = 0.25f;

  bool isTouchAvailable = true;

  // True only while touch input is on; when blocking, it then turns touch and the UI's pointer
  // events off for delay seconds of real time.
  bool canInput(float delay = kGateSeconds, bool blocking = true);

 private:
  engine::Routine EnableAfter(float delay);
};

}  // namespace Games::BlockPuzzle
