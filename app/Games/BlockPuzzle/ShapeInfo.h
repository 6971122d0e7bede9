#pragma once

#include <memory>
#include <vector>

#include "app/Games/BlockPuzzle/BoardGrid.h"
#include "app/Games/BlockPuzzle/ShapeBlock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace Games::BlockPuzzle {

// A shape described by the names of its blocks: a descendant named "Block-2-3" is the block at
// row 2, column 3 of the shape.
class ShapeInfo : public engine::Behaviour {
 public:
  int ShapeID = 0;
  ShapeBlock firstBlock;
  std::shared_ptr<engine::Sprite> blockImage;
  int startOffsetX = 0;
  int startOffsetY = 0;
  std::vector<ShapeBlock> ShapeBlocks;

  void CreateBlockList();
  // The blocks as board cells, relative to the shape's own top-left.
  std::vector<BoardCell> Cells() const;

  // Throws when the shape has no block.
  void Start() override;
};

}  // namespace Games::BlockPuzzle
