#pragma once

#include <string_view>

namespace Games::Flappy {

// The names of the scene's objects that other code looks up by name.
struct FlappyNames {
  static constexpr std::string_view kBird = "Bird";
  static constexpr std::string_view kIntroOverlay = "Intro Overlay";
  static constexpr std::string_view kDeathOverlay = "Death Overlay";
};

}  // namespace Games::Flappy
