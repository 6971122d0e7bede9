#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// A failure the server plays on purpose at one path, so clients can be tested against it.
struct Fault {
  enum class Kind { ServerError, Delay, Malformed, Incorrect, Drop, Endless };

  Kind kind = Kind::ServerError;
  std::chrono::milliseconds delay{0};  // Delay only

  // "500", "delay", "malformed", "incorrect", "drop" or "endless"; nothing for any other text.
  static std::optional<Kind> KindNamed(std::string_view name);
  std::string Name() const;

  static constexpr std::chrono::milliseconds kMaxDelay{60'000};
};

}  // namespace server
