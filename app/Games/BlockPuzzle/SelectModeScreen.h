#pragma once

#include "app/Games/BlockPuzzle/GameMode.h"
#include "app/Games/BlockPuzzle/UIScreen.h"

namespace Games::BlockPuzzle {

// The choice of mode; a pick starts a board in that mode.
class SelectModeScreen : public UIScreen {
 public:
  void OnModeButtonPressed(GameMode mode);
  void OnCloseButtonPressed();
};

}  // namespace Games::BlockPuzzle
