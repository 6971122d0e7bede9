#pragma once

#include <string_view>

#include "engine/scene/SceneLoader.h"

namespace Games::Wave {

// The wave-runner scene, loaded by its addressable key.
class WaveScene {
 public:
  static constexpr std::string_view kKey = "wave";

  static engine::SceneBuilder Builder();
};

}  // namespace Games::Wave
