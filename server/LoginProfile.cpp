/*
 * Turns a login form into a profile or a reason for refusing it. Read copies the named fields and
 * then checks them. The checks return the first problem they find, with an empty string for none.
 */
#include "server/LoginProfile.h"

#include <algorithm>
#include <string_view>

namespace server {

namespace {

bool IsControl(char c) {
  // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and count as
  // below 0x20.
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

bool IsEmail(std::string_view email) {
  const std::size_t at = email.find('@');
  // "a@b" passes; "@b", "a@" and "a@b@c" do not.
  return email.size() <= 254 && at != std::string_view::npos && at > 0 && at + 1 < email.size() &&
         email.find('@', at + 1) == std::string_view::npos &&
         email.find(' ') == std::string_view::npos;
}

bool IsWebAddressOrEmpty(std::string_view address) {
  return address.empty() || address.starts_with("https://") || address.starts_with("http://");
}

std::string FieldProblem(const FormFields& form) {
  for (const auto& [name, value] : form.All()) {
    if (value.size() > LoginProfile::kMaxFieldLength) return "field " + name + " is too long";
    if (std::any_of(value.begin(), value.end(), IsControl)) {
      return "field " + name + " holds a control character";
    }
  }
  return {};
}

std::string ProfileProblem(const LoginProfile& profile) {
  if (profile.email.empty()) return "no e-mail";
  if (!IsEmail(profile.email)) return "malformed e-mail";
  if (profile.provider != "Gmail" && profile.provider != "facebook") return "unknown plat";
  if (!IsWebAddressOrEmpty(profile.picture)) return "picture is not a web address";
  return {};
}

}  // namespace

std::optional<LoginProfile> LoginProfile::Read(const FormFields& form, std::string& problem) {
  LoginProfile profile{form.Value("country"), form.Value("device_name"), form.Value("deviceId"),
                       form.Value("email"),   form.Value("name"),        form.Value("picture"),
                       form.Value("plat")};
  // Looks at every field of the form, also those the profile does not use, before the profile's
  // own rules are applied.
  problem = FieldProblem(form);
  if (problem.empty()) problem = ProfileProblem(profile);
  if (!problem.empty()) return std::nullopt;
  return profile;
}

}  // namespace server
