#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace Games::Flappy {

// The skies the game is played against, each the size of the view, painted once.
class FlappyBackdrops {
 public:
  static constexpr int kWidth = 288;
  static constexpr int kHeight = 512;

  static std::shared_ptr<engine::Sprite> Day();
  static std::shared_ptr<engine::Sprite> Night();
  static std::vector<std::shared_ptr<engine::Sprite>> All() { return {Day(), Night()}; }
};

}  // namespace Games::Flappy
