#pragma once

#include "engine/resources/Resources.h"

namespace Games::BlockPuzzle {

// A shape the spawner may offer, and how often relative to the others.
struct ShapeBlockSpawn {
  int BlockID = 0;
  const engine::ObjectTemplate* shapeBlock = nullptr;
  int spawnProbability = 1;
};

}  // namespace Games::BlockPuzzle
