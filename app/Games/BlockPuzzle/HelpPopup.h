#pragma once

#include "app/Games/BlockPuzzle/UIScreen.h"

namespace Games::BlockPuzzle {

// How to play, over the board; made for each showing and gone once closed.
class HelpPopup : public UIScreen {
 public:
  void OnCloseButtonPressed();

  void OnDisable() override;
};

}  // namespace Games::BlockPuzzle
