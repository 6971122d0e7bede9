#pragma once

#include <string_view>

#include "engine/scene/SceneLoader.h"

namespace Games::Jelly {

// The jelly game's scene, loaded by its addressable key.
class JellyScene {
 public:
  static constexpr std::string_view kKey = "jelly";
  // Obstacles and tokens set off from this far ahead of the jelly.
  static constexpr float kSpawnDistance = 30;

  static engine::SceneBuilder Builder();
};

}  // namespace Games::Jelly
