#pragma once

#include <string_view>

namespace Games::Jelly {

// The names of the screen's objects that other code looks up by name.
struct JellyNames {
  static constexpr std::string_view kStartPanel = "Start Panel";
  static constexpr std::string_view kStartButton = "Start Button";
  static constexpr std::string_view kHomeButton = "Home Button";
};

}  // namespace Games::Jelly
