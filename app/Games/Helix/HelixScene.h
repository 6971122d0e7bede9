#pragma once

#include <string_view>

#include "engine/scene/SceneLoader.h"

namespace Games::Helix {

// The helix-tower scene, loaded by its addressable key, also for each next level.
class HelixScene {
 public:
  static constexpr std::string_view kKey = "jump";

  static engine::SceneBuilder Builder();
};

}  // namespace Games::Helix
