#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class WebRequest;
}

namespace SignIn {

// The login endpoint's reply, the same for both providers.
struct LoginResponce {
  std::string uid;
  std::int64_t status = 0;
  std::string token;

  // The reply of a finished login request when it signs the player in: no request error and a
  // text that parses.
  static std::optional<LoginResponce> Read(const engine::WebRequest& request);
  // A reply text that signs the player in: not exactly "incorrect", a JSON object whose "uid" is
  // a string or a whole number (taken as its decimal text) and whose "token" is a string, both
  // non-empty; "status" may be of any kind.
  static std::optional<LoginResponce> Parse(std::string_view text);
  // The sign-in keys: "uid", "token", "CTVersion3" = the app build; saved at once.
  void Store() const;
};

using GmailResponce = LoginResponce;
using FacebookResponce = LoginResponce;

}  // namespace SignIn
