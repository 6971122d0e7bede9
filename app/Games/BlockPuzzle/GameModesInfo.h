#pragma once

#include <string>

#include "app/Games/BlockPuzzle/GameMode.h"

namespace Games::BlockPuzzle {

// A mode as the mode selection offers it; an inactive one is shown but cannot be picked.
struct GameModesInfo {
  std::string modeName;
  GameMode gameMode = GameMode::CLASSIC;
  int modeIndex = 0;
  bool isActive = false;
};

}  // namespace Games::BlockPuzzle
