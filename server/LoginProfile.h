#pragma once

#include <optional>
#include <string>

#include "server/FormFields.h"

namespace server {

// What a login request says about the player.
struct LoginProfile {
  std::string country;
  std::string deviceName;
  std::string deviceId;
  std::string email;
  std::string name;
  std::string picture;
  std::string provider;  // "Gmail" or "facebook"

  // The profile, or nothing with `problem` saying why it is rejected: no or a malformed
  // e-mail, an unknown provider, a picture that is not a web address, a control character in
  // any field or a field longer than kMaxFieldLength.
  static std::optional<LoginProfile> Read(const FormFields& form, std::string& problem);

  static constexpr std::size_t kMaxFieldLength = 2048;
};

}  // namespace server
