#pragma once

#include <string>

namespace engine {
class WebForm;
}

namespace SignIn {

// What a provider says about the player, as the login endpoint takes it.
struct LoginForm {
  static constexpr const char* kGmail = "Gmail";
  static constexpr const char* kFacebook = "facebook";

  std::string email;
  std::string name;
  std::string picture;  // empty when the account has no photo
  std::string plat;     // kGmail or kFacebook

  // "country" (the stored "countCode"), "device_name", "deviceId", "email", "name", "picture",
  // "plat", in that order.
  engine::WebForm ToForm() const;
};

}  // namespace SignIn
