#pragma once

#include <string_view>

#include "engine/scene/SceneLoader.h"

namespace Games::Flappy {

// The flappy-style game's scene, loaded by its addressable key.
class FlappyScene {
 public:
  static constexpr std::string_view kKey = "flappy";

  static engine::SceneBuilder Builder();
};

}  // namespace Games::Flappy
