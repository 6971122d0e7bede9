#pragma once

#include <string_view>

namespace Games::Jelly {

// The tags the jelly and the clean-up wall tell things apart by.
struct JellyTags {
  static constexpr std::string_view kObstacle = "Obstacle";
  static constexpr std::string_view kToken = "Token";
  static constexpr std::string_view kScore = "Score";
  static constexpr std::string_view kObstacleHolder = "ObstacleHolder";
  static constexpr std::string_view kPlayer = "Player";
  static constexpr std::string_view kMainCamera = "MainCamera";
};

}  // namespace Games::Jelly
