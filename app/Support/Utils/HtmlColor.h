#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace Support::Extensions {

// Colours written as HTML colours: #RGB, #RRGGBB, #RGBA, #RRGGBBAA or a colour name.
struct HtmlColor {
  static std::optional<engine::Color> Parse(std::string_view text);
};

}  // namespace Support::Extensions
