#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace Games::BlockPuzzle {

// One block of a shape, at its row and column within the shape.
struct ShapeBlock {
  engine::Ref<engine::GameObject> block;
  int rowID = 0;
  int columnID = 0;
};

}  // namespace Games::BlockPuzzle
