#pragma once

#include <string_view>

namespace Games::Rings {

// The names of the screen's objects that other code looks up by name.
struct RingsNames {
  static constexpr std::string_view kClose = "Close";
};

}  // namespace Games::Rings
