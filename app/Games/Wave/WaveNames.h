#pragma once

#include <string_view>

namespace Games::Wave {

// The names and tags of the scene's objects that other code looks up.
struct WaveNames {
  static constexpr std::string_view kPlayer = "Player";
  static constexpr std::string_view kExit = "Exit";
  static constexpr std::string_view kObstacleTag = "Obstacle";
  static constexpr std::string_view kCollectibleTag = "Collectible";
};

}  // namespace Games::Wave
