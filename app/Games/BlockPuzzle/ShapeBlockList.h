#pragma once

#include <vector>

#include "app/Games/BlockPuzzle/ShapeBlockSpawn.h"

namespace Games::BlockPuzzle {

// The shapes of a game.
struct ShapeBlockList {
  std::vector<ShapeBlockSpawn> ShapeBlocks;
};

}  // namespace Games::BlockPuzzle
