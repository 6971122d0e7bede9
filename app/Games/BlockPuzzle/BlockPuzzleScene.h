#pragma once

#include <string_view>

#include "engine/scene/SceneLoader.h"

namespace Games::BlockPuzzle {

// The block-puzzle scene, loaded by its addressable key.
class BlockPuzzleScene {
 public:
  static constexpr std::string_view kKey = "blockpuzzle";

  static engine::SceneBuilder Builder();
};

}  // namespace Games::BlockPuzzle
