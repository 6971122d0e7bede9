#include "app/SignIn/LoginResponce.h"

#include <nlohmann/json.hpp>

#include "app/Shell/Constants.h"
#include "app/Shell/PrefKeys.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/Prefs.h"

namespace SignIn {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LoginResponce, uid, status, token)

std::optional<LoginResponce> LoginResponce::Read(const engine::WebRequest& request) {
  if (request.Result() != engine::WebRequestResult::Success) return std::nullopt;
  if (request.Text().empty() || request.Text() == "incorrect") return std::nullopt;
  LoginResponce reply;
  try {
    reply = nlohmann::json::parse(request.Text()).get<LoginResponce>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
  // Without both, the player would count as signed in with nothing to sign in with.
  if (reply.uid.empty() || reply.token.empty()) return std::nullopt;
  return reply;
}

void LoginResponce::Store() const {
  using engine::Prefs;
  Prefs::SetString(Shell::Keys::kUid, uid);
  Prefs::SetString(Shell::Keys::kToken, token);
  Prefs::SetString(Shell::Keys::kCtVersion, Shell::Constants::kAppBuild);
  Prefs::Save();
}

}  // namespace SignIn
