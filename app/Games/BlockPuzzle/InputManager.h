#pragma once

#include "app/Games/Shared/Singleton.h"
#include "engine/routines/Routine.h"

namespace Games::BlockPuzzle {

// The gate every button passes: one press at a time, so that a double tap does not act twice.
class InputManager : public Shared::Singleton<InputManager> {
 public:
  static constexpr float kGateSeconds = 0.25f;

  bool isTouchAvailable = true;

  // True only while touch input is on; when blocking, it then turns touch and the UI's pointer
  // events off for delay seconds of real time.
  bool canInput(float delay = kGateSeconds, bool blocking = true);

  // A gate that goes with its scene leaves input on: the pointer events it turned off belong to
  // the whole app, and the next scene would otherwise take no tap.
  void OnDisable() override;

 private:
  engine::Routine EnableAfter(float delay);
};

}  // namespace Games::BlockPuzzle
