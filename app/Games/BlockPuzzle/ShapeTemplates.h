#pragma once

#include "app/Games/BlockPuzzle/ShapeBlockList.h"

namespace Games::BlockPuzzle {

// The shapes the board offers, each an object template of blocks named by their row and column.
class ShapeTemplates {
 public:
  static constexpr float kBlockPitch = 60;
  static constexpr float kBlockSize = 56;

  // Registering again replaces the builders and keeps the templates' addresses.
  static void Register();
  static ShapeBlockList Shapes();
};

}  // namespace Games::BlockPuzzle
