#pragma once

#include "app/Games/BlockPuzzle/UIScreen.h"
#include "engine/routines/Routine.h"

namespace Games::BlockPuzzle {

// Over a board whose clock it stops: back to the run, a fresh run, or the title screen.
class PauseScreen : public UIScreen {
 public:
  void OnResumeButtonPressed();
  void OnRestartButtonPressed();
  // Gives the run up and goes to the title screen.
  void OnHomeButtonPressed();

 private:
  engine::Routine Restart();
};

}  // namespace Games::BlockPuzzle
