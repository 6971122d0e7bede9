#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class WebRequest;
}

namespace SignIn {

// The login endpoint's reply, the same for both providers.
struct LoginResponce {
  std::string uid;
  std::int64_t status = 0;
  std::string token;

  // The reply of a finished login request when it signs the player in: no request error, a
  // text that is not exactly "incorrect" and reads as a reply naming a uid and a token.
  static std::optional<LoginResponce> Read(const engine::WebRequest& request);
  // The sign-in keys: "uid", "token", "CTVersion3" = the app build; saved at once.
  void Store() const;
};

using GmailResponce = LoginResponce;
using FacebookResponce = LoginResponce;

}  // namespace SignIn
