#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Shell {

class SampleWebView;

// A deep link as the portal reads it: the text before the first "=" says what it is, the text
// up to the next "=" is its value.
class DeepLink {
 public:
  enum class Kind { Page, Referral, Unknown };
  struct Parts {
    std::string key;
    std::string value;
    bool operator==(const Parts&) const = default;
  };

  static std::optional<Parts> Split(std::string_view address);
  static Kind KindOf(std::string_view key);
  // Acts on the link; false when it was ignored (no "=") and does not count as handled.
  static bool Handle(SampleWebView& portal, std::string_view address);
};

}  // namespace Shell
