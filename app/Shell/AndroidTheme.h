#pragma once

#include <cstdint>

namespace Shell {

// Keeps the status bar visible and black, and gives the task the app's name, icon and colour.
class AndroidTheme {
 public:
  static constexpr int kStatusBarColourSdk = 22;
  static constexpr std::uint32_t kOpaqueBlack = 0xFF000000;

  static void Apply();
};

}  // namespace Shell
