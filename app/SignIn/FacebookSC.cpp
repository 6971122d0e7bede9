/*
 * Runs a Facebook sign-in as a chain of asynchronous steps: SDK login, profile query, post to the
 * login endpoint, then storing the reply and loading the portal. One ticket from the shared
 * SignInAttempt travels through the whole chain, and each step first checks that it still runs.
 * Whichever step finishes or fails must end the ticket, or the attempt stays taken and no further
 * sign-in can begin.
 */
#include "app/SignIn/FacebookSC.h"

#include "app/Shell/AppSettings.h"
#include "app/Shell/Constants.h"
#include "app/Shell/Endpoints.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "app/SignIn/Application.h"
#include "app/SignIn/LoginForm.h"
#include "app/SignIn/LoginResponce.h"
#include "app/SignIn/Sdk.h"
#include "engine/core/Log.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace SignIn {

namespace {

using engine::Prefs;
namespace Keys = Shell::Keys;

services::FacebookSdk& Facebook() {
  return Sdk<services::FacebookSdk>();
}

}  // namespace

FacebookSC::FacebookSC() : Conturl(Shell::AppSettings::Api(Shell::Endpoints::kLogin)) {}

void FacebookSC::Start() {
  engine::DontDestroyOnLoad(&GetGameObject());
  Sdk<services::Attribution>().Start(Shell::AppSettings::Current().attributionDevKey, "");
  // The SDK may already be initialised when this component starts; then only the activation is
  // reported and Init is skipped.
  if (Facebook().IsInitialized()) {
    Facebook().ActivateApp();
    return;
  }
  // The SDK's own screens freeze the game behind them.
  Facebook().Init(&FacebookSC::OnInitComplete,
                  [](bool isAppShown) { engine::Time::SetTimeScale(isAppShown ? 1 : 0); });
}

void FacebookSC::OnInitComplete() {
  // Init's completion is not taken as success: the SDK is asked again, and a failed start reports
  // no activation.
  if (!Facebook().IsInitialized()) return;
  engine::Log::Info("FB.IsInitialized");
  Facebook().ActivateApp();
}

void FacebookSC::FacebookLogin() {
  const auto ticket = SignInAttempt::Begin(attempt);
  // Leaving here comes before any preference or event is written, so a refused press leaves no
  // trace of a login.
  if (!ticket) return;
  Prefs::SetString(Keys::kLoginWith, "Facebook");
  Sdk<services::Attribution>().SendEvent("Facebook Login", {{"Facebook Login", "Facebook Login"}});
  Sdk<services::Engagement>().RecordEvent("Login with Facebook ");
  Facebook().LogAppEvent("Facebook Login", std::nullopt, {});
  Prefs::SetString(Keys::kFcmToken, " ");
  auto onResult = [self = engine::Ref<FacebookSC>(this),
                   ticket = *ticket](const services::FacebookLoginResult&) {
    // The answer may come after the component is gone or the attempt is over; both are checked
    // before the member call.
    if (self && ticket.Runs()) self->OnLoginResult(ticket);
  };
  Facebook().LogInWithReadPermissions({"public_profile", "email"}, onResult);
}

void FacebookSC::FacebookLogout() {
  Facebook().LogOut();
}

void FacebookSC::OnLoginResult(const Ticket& ticket) {
  // The callback's result is not used; the SDK's own login state decides. A cancelled login ends
  // the attempt without a toast.
  if (!Facebook().IsLoggedIn()) {
    ticket.End();
    return;
  }
  // The ticket is copied into the callback, because the reference passed in need not outlive this
  // call.
  Facebook().GraphGet(kProfileQuery, [self = engine::Ref<FacebookSC>(this),
                                      ticket](const services::FacebookGraphResult& r) {
    if (self && ticket.Runs()) self->OnProfile(ticket, r);
  });
}

void FacebookSC::OnProfile(const Ticket& ticket, const services::FacebookGraphResult& result) {
  // A text that is no profile is as good as none.
  const auto profile =
      result.rawResult.empty() ? std::nullopt : Application::Read(result.rawResult);
  if (!profile) {
    Toast("Some thing is wrong");
    ticket.End();
    return;
  }
  // Read leaves a missing email empty, so a valid profile can still stop here, before anything is
  // posted.
  if (profile->email.empty()) {
    Toast("No email is associated with this account. Please use another account");
    ticket.End();
    return;
  }
  // The address is built from the profile id, not taken from the picture data in the answer.
  const std::string picture = profile->PictureAddress();
  const LoginForm login{profile->email, profile->name, picture, LoginForm::kFacebook};
  auto request = engine::WebRequest::Post(Conturl, login.ToForm());
  request->Send();
  StartRoutine(AwaitLogin(request, ticket));
  Sdk<services::Engagement>().OnUserLogin({{"Email", profile->email},
                                           {"Photo", picture},
                                           {"country", Prefs::GetString(Keys::kCountCode)},
                                           {"deviceId", std::string(Shell::Constants::kAppBuild)},
                                           {"name", profile->name}});
}

// The request and ticket are taken by value: a coroutine's reference parameters could dangle once
// it suspends.
engine::Routine FacebookSC::AwaitLogin(std::shared_ptr<engine::WebRequest> request, Ticket ticket) {
  co_await request;
  // The attempt may have ended during the wait; a late reply is then dropped and nothing is
  // stored.
  if (!ticket.Runs()) co_return;
  const auto reply = FacebookResponce::Read(*request);
  if (!reply) {
    Toast("Something went wrong!");
    // Logging out of the SDK keeps a Facebook session from outliving a login the platform did not
    // accept.
    Facebook().LogOut();
    ticket.End();
    co_return;
  }
  // The reply is stored first because the next line reads the uid back from the preferences.
  reply->Store();
  Sdk<services::Engagement>().ProfilePush({{"Identity", Prefs::GetString(Keys::kUid)}});
  engine::SceneManager::LoadScene(Shell::Scenes::kPortalIndex);
  ticket.End();
}

}  // namespace SignIn
