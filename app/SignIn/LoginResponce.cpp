/*
 * Decides whether a login reply signs the player in, and stores the outcome. Read turns away a
 * failed request and hands the text to Parse, which yields a value only when it holds both a uid
 * and a token. Store then writes the keys that Login::IsSignedIn tests.
 */
#include "app/SignIn/LoginResponce.h"

#include <nlohmann/json.hpp>

#include "app/Shell/Constants.h"
#include "app/Shell/PrefKeys.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/Prefs.h"

namespace SignIn {

namespace {

using nlohmann::json;

// Unsigned is tested first because is_number_integer is also true for unsigned values, and
// 18446744073709551615 would not fit std::int64_t. A fraction such as 12.5 gives an empty text,
// which makes Parse reject the reply.
std::string UidText(const json& uid) {
  if (uid.is_string()) return uid.get<std::string>();
  if (uid.is_number_unsigned()) return std::to_string(uid.get<std::uint64_t>());
  if (uid.is_number_integer()) return std::to_string(uid.get<std::int64_t>());
  return "";
}

std::string StringAt(const json& reply, const char* key) {
  const auto found = reply.find(key);
  return found != reply.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

std::optional<LoginResponce> LoginResponce::Read(const engine::WebRequest& request) {
  if (request.Result() != engine::WebRequestResult::Success) return std::nullopt;
  return Parse(request.Text());
}

std::optional<LoginResponce> LoginResponce::Parse(std::string_view text) {
  if (text == "incorrect") return std::nullopt;
  // The false argument turns off exceptions: malformed text gives a discarded value, which is not
  // an object and so fails the next test.
  const json reply = json::parse(text, nullptr, false);
  if (!reply.is_object()) return std::nullopt;
  LoginResponce parsed;
  if (const auto uid = reply.find("uid"); uid != reply.end()) parsed.uid = UidText(*uid);
  parsed.token = StringAt(reply, "token");
  if (const auto status = reply.find("status");
      status != reply.end() && status->is_number_integer())
    parsed.status = status->get<std::int64_t>();
  // Without both, the player would count as signed in with nothing to sign in with.
  if (parsed.uid.empty() || parsed.token.empty()) return std::nullopt;
  return parsed;
}

void LoginResponce::Store() const {
  using engine::Prefs;
  Prefs::SetString(Shell::Keys::kUid, uid);
  Prefs::SetString(Shell::Keys::kToken, token);
  Prefs::SetString(Shell::Keys::kCtVersion, Shell::Constants::kAppBuild);
  Prefs::Save();
}

}  // namespace SignIn
