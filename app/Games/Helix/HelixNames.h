#pragma once

#include <string_view>

namespace Games::Helix {

// The names of the scene's objects that other code looks up by name.
struct HelixNames {
  static constexpr std::string_view kBall = "Ball";
  static constexpr std::string_view kTower = "Tower";
  static constexpr std::string_view kMenu = "Menu";
  static constexpr std::string_view kPause = "Pause";
  static constexpr std::string_view kExit = "Exit";
};

}  // namespace Games::Helix
