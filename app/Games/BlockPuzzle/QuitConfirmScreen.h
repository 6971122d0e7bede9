#pragma once

#include "app/Games/BlockPuzzle/UIScreen.h"

namespace Games::BlockPuzzle {

// "Leave this match?": yes resigns and hands the score reached back; no returns to the game.
class QuitConfirmScreen : public UIScreen {
 public:
  static constexpr const char* kResignEvent = "Tavrik Resign";

  void OnYesButtonPressed();
  void OnNoButtonPressed();
};

}  // namespace Games::BlockPuzzle
