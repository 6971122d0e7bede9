/*
 * Signs in through the Google plugin and passes the resulting account to the platform's login
 * endpoint, then stores the reply and loads the portal. The three sign-in entry points differ in
 * configuration and plugin call but share Completion, which leads to OnAuthenticationFinished and
 * then AwaitLogin. A ticket from the shared SignInAttempt guards the chain: each callback checks
 * it, and the step that finishes or fails ends it. A sign-in to the auth service may run
 * alongside, and its outcome does not affect the platform login.
 */
#include "app/SignIn/GoogleSignInDemo.h"

#include <fmt/format.h>

#include "app/Shell/AppSettings.h"
#include "app/Shell/Constants.h"
#include "app/Shell/Endpoints.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "app/SignIn/LoginForm.h"
#include "app/SignIn/LoginResponce.h"
#include "app/SignIn/Sdk.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace SignIn {

namespace {

using engine::Prefs;
namespace Keys = Shell::Keys;

services::GoogleSignIn& Plugin() {
  return Sdk<services::GoogleSignIn>();
}

}  // namespace

GoogleSignInDemo::GoogleSignInDemo()
    : webClientId(Shell::AppSettings::Current().googleWebClientId),
      GmailUrl(Shell::AppSettings::Api(Shell::Endpoints::kLogin)) {}

void GoogleSignInDemo::Start() {
  const services::Settings& settings = Shell::AppSettings::Current();
  Sdk<services::Attribution>().Start(settings.attributionDevKey, "");
  engine::DontDestroyOnLoad(&GetGameObject());
  // This is the base configuration; Configured sets the game and ID token flags for each sign-in,
  // so the values given here for those two do not reach the plugin.
  configuration = {webClientId, true, true, false};
  // With a uid already stored, the dependency check is skipped and auth is not set here, so a
  // later sign-in may go to the platform alone.
  if (!Prefs::GetString(Keys::kUid).empty()) return;
  Sdk<services::AuthService>().CheckAndFixDependencies(
      [self = engine::Ref<GoogleSignInDemo>(this)](services::DependencyStatus status) {
        if (self && status == services::DependencyStatus::Available) {
          // Only an available service sets auth, and OnAuthenticationFinished tests it before use.
          // A sign-in completed before this answer also skips the auth service.
          self->auth = &Sdk<services::AuthService>();
        }
      });
}

void GoogleSignInDemo::SignInWithGoogle() {
  OnSignIn();
}

void GoogleSignInDemo::OnSignIn() {
  const auto ticket = SignInAttempt::Begin(attempt);
  if (!ticket) return;
  Plugin().Configure(Configured(false));
  Prefs::SetString(Keys::kLoginWith, LoginForm::kGmail);
  Plugin().SignIn(Completion(*ticket));
}

// Follows the same path as OnSignIn but leaves the stored login kind untouched.
void GoogleSignInDemo::OnSignInSilently() {
  const auto ticket = SignInAttempt::Begin(attempt);
  if (!ticket) return;
  Plugin().Configure(Configured(false));
  Plugin().SignInSilently(Completion(*ticket));
}

void GoogleSignInDemo::OnGamesSignIn() {
  const auto ticket = SignInAttempt::Begin(attempt);
  if (!ticket) return;
  Plugin().Configure(Configured(true));
  Plugin().SignIn(Completion(*ticket));
}

void GoogleSignInDemo::SignOutFromGoogle() {
  Plugin().SignOut();
}

void GoogleSignInDemo::OnSignOut() {
  Plugin().SignOut();
}

void GoogleSignInDemo::OnDisconnect() {
  Plugin().Disconnect();
}

std::string GoogleSignInDemo::AuthErrorText(const services::AuthError& error) {
  // Only an auth service error with a non-zero code gives details: code 17 with message "x" yields
  // "Error code = 17 Message = x" after a line break. Other errors get the same text with both
  // values blank.
  if (error.fromAuthService && error.code != 0) {
    return fmt::format("\nError code = {} Message = {}", error.code, error.message);
  }
  return "\nError code =  Message = ";
}

// Game sign-in asks for no ID token.
services::GoogleSignInConfiguration GoogleSignInDemo::Configured(bool gameSignIn) const {
  // Works on a copy, so one sign-in's flags do not carry over to the next: an ordinary sign-in
  // after a game one asks for the ID token again.
  services::GoogleSignInConfiguration applied = configuration;
  applied.useGameSignIn = gameSignIn;
  applied.requestIdToken = !gameSignIn;
  return applied;
}

services::GoogleSignIn::Callback GoogleSignInDemo::Completion(Ticket ticket) {
  return [self = engine::Ref<GoogleSignInDemo>(this),
          ticket](const services::GoogleSignInResult& result) {
    // The plugin may answer late; the result is dropped if the component is gone or the attempt is
    // over.
    if (self && ticket.Runs()) self->OnAuthenticationFinished(ticket, result);
  };
}

void GoogleSignInDemo::OnAuthenticationFinished(const Ticket& ticket,
                                                const services::GoogleSignInResult& result) {
  // Any status but Success, a cancelled sign-in included, ends the attempt without a toast.
  if (result.status != services::GoogleSignInStatus::Success) {
    ticket.End();
    return;
  }
  const services::GoogleAccount& account = result.account;
  // Started first but not awaited; the platform post below goes out whatever the auth service
  // answers.
  if (auth) SignInToAuthService(account.idToken, ticket);
  const LoginForm login{account.email, account.displayName, account.imageUrl, LoginForm::kGmail};
  auto request = engine::WebRequest::Post(GmailUrl, login.ToForm());
  request->Send();
  Sdk<services::Engagement>().OnUserLogin(
      {{"Email", account.email},
       {"Photo", account.imageUrl},
       {"name", account.displayName},
       {"device_name", std::string(Shell::Constants::kDeviceName)},
       {"deviceId", std::string(Shell::Constants::kAppBuild)}});
  StartRoutine(AwaitLogin(request, ticket));
  Prefs::SetString(Keys::kFcmToken, " ");
}

void GoogleSignInDemo::SignInToAuthService(const std::string& idToken, Ticket ticket) {
  auth->SignInWithCredential({idToken}, [ticket](const services::AuthResult& result) {
    // An error is shown only while the attempt runs, so one arriving after the platform login has
    // finished stays silent. The ticket is not ended here, since AwaitLogin still needs it.
    if (result.error && ticket.Runs()) Toast(AuthErrorText(*result.error));
  });
}

engine::Routine GoogleSignInDemo::AwaitLogin(std::shared_ptr<engine::WebRequest> request,
                                             Ticket ticket) {
  co_await request;
  // If the attempt ended during the wait, the reply is neither stored nor shown, and the plugin is
  // not signed out here.
  if (!ticket.Runs()) co_return;
  const auto reply = GmailResponce::Read(*request);
  if (!reply) {
    Toast("Something went wrong!");
    // The plugin is signed out on failure as well as on success, so its session does not outlast
    // the exchange with the platform.
    Plugin().SignOut();
    ticket.End();
    co_return;
  }
  reply->Store();
  Plugin().SignOut();
  // Must follow Store, because the identity is read back from the preferences.
  Sdk<services::Engagement>().ProfilePush({{"Identity", Prefs::GetString(Keys::kUid)}});
  Sdk<services::Attribution>().SendEvent("Gmail Login", {{"Gmail Login", "Gmail Login"}});
  Sdk<services::Engagement>().RecordEvent("Login with Google ");
  Sdk<services::FacebookSdk>().LogAppEvent("Gmail Login", std::nullopt, {});
  engine::SceneManager::LoadScene(Shell::Scenes::kPortalIndex);
  // The ticket ends last, so no other sign-in can take the attempt while the reply is being stored
  // and reported.
  ticket.End();
}

}  // namespace SignIn
