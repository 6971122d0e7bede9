/*
 * Turns the development account in the settings into scripted answers from the headless sign-in
 * backends. Read picks out the account and its outcome, and Script passes them to the Google and
 * Facebook backends, with GraphProfile and FacebookId supplying the data they answer with.
 */
#include "launch/DevelopmentAccount.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "app/SignIn/FacebookSC.h"
#include "engine/core/Log.h"
#include "services/Services.h"

namespace Launch {

namespace {

constexpr int kFailureCode = 12500;  // the plugin's "sign-in failed"
constexpr int kPictureSize = 961;

// An empty name is the ordinary case and gives success silently; other unknown names also give
// success, but with a warning.
DevelopmentAccount::Outcome OutcomeNamed(const std::string& name) {
  using Outcome = DevelopmentAccount::Outcome;
  if (name == "cancel") return Outcome::Cancel;
  if (name == "fail") return Outcome::Fail;
  if (!name.empty() && name != "success") {
    engine::Log::Warning("Development account: unknown outcome \"{}\"; signing in", name);
  }
  return Outcome::Success;
}

}  // namespace

std::optional<DevelopmentAccount> DevelopmentAccount::Read(const services::Settings& settings) {
  if (settings.devAccountEmail.empty()) return std::nullopt;
  const std::string& name =
      settings.devAccountName.empty() ? settings.devAccountEmail : settings.devAccountName;
  return DevelopmentAccount{settings.devAccountEmail, name, settings.devAccountPhoto,
                            OutcomeNamed(settings.devAccountOutcome)};
}

void DevelopmentAccount::Script(services::HeadlessBackends& backends) const {
  using services::FacebookLoginOutcome;
  switch (outcome) {
    case Outcome::Success:
      // The token carries the same id that GraphProfile reports, so both providers describe one
      // account.
      backends.google.SucceedWith({email, name, "dev-id-token-" + FacebookId(), photoUrl});
      backends.facebook.SetLoginOutcome(FacebookLoginOutcome::LoggedIn);
      break;
    case Outcome::Cancel:
      backends.google.CancelSignIn();
      backends.facebook.SetLoginOutcome(FacebookLoginOutcome::Cancelled);
      break;
    case Outcome::Fail:
      backends.google.FailSignIn(kFailureCode, "Development account: sign-in failed");
      backends.facebook.SetLoginOutcome(FacebookLoginOutcome::Failed);
      break;
  }
  // The profile reply is set whatever the outcome; after a cancelled or failed login it is still
  // in place.
  backends.facebook.SetGraphReply(SignIn::FacebookSC::kProfileQuery, GraphProfile());
}

std::string DevelopmentAccount::GraphProfile() const {
  // The address ends up at picture.data.url. Without a photo, url is an empty string and
  // is_silhouette is true.
  const nlohmann::json data = {{"height", kPictureSize},
                               {"is_silhouette", photoUrl.empty()},
                               {"url", photoUrl},
                               {"width", kPictureSize}};
  const nlohmann::json profile = {
      {"id", FacebookId()}, {"name", name}, {"email", email}, {"picture", {{"data", data}}}};
  return profile.dump();
}

// Stable for an e-mail, and all digits like the real ids.
std::string DevelopmentAccount::FacebookId() const {
  // The hash is an unsigned size_t, so its decimal form has no sign and at most 20 digits where
  // size_t has 64 bits.
  return std::to_string(std::hash<std::string>{}(email));
}

}  // namespace Launch
