#pragma once

#include "app/Games/BlockPuzzle/UIScreen.h"

namespace Games::BlockPuzzle {

// The title screen; Play opens the mode selection.
class MainScreen : public UIScreen {
 public:
  void OnPlayButtonPressed();
};

}  // namespace Games::BlockPuzzle
