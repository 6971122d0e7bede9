/*
 * Runs the portal scene: opens the portal from stored values, then reacts to the page, deep links
 * and push events. Both OpenPortal and OpenPage get a view from NewView and hand it to views_,
 * which decides whose callbacks count. Page messages go through CallFromJS to PortalCommands; load
 * errors go through CallOnError and the back-off to a new portal view. Event handlers added in
 * Awake and Start are removed in OnDestroy.
 */
#include "app/Shell/SampleWebView.h"

#include "app/Shell/AndroidTheme.h"
#include "app/Shell/AppSettings.h"
#include "app/Shell/BridgeMessage.h"
#include "app/Shell/ConnectivityWatch.h"
#include "app/Shell/Constants.h"
#include "app/Shell/DeepLink.h"
#include "app/Shell/Endpoints.h"
#include "app/Shell/PageLoader.h"
#include "app/Shell/PortalAnalytics.h"
#include "app/Shell/PortalCommands.h"
#include "app/Shell/PortalUrl.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/PushRegistration.h"
#include "app/Shell/SSTools.h"
#include "engine/animation/Animation.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/routines/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "services/Services.h"

namespace Shell {

namespace {

services::Services& Current() {
  return services::Services::Current();
}

}  // namespace

void SampleWebView::Awake() {
  upfam = AppSettings::Api(Endpoints::kUpdateFcm);
  refUrl = AppSettings::Api(Endpoints::kRefer);
  facebookSendFBurl = AppSettings::Api(Endpoints::kUpdateFriends);

  // Must come before the match is cleared below, because FromStore reads kMatchId. Once it is
  // cleared, a reload after an error carries an empty match unless a new one has been stored.
  OpenPortal(PortalUrl::FromStore());
  linkToken_ = Current().Get<services::DynamicLinks>().LinkReceived().Add(
      [this](const std::string& link) { OnDeepLink(link); });

  // The page has just been given the finished match; the store lets go of it.
  engine::Screen::SetFullScreen(false);
  if (!engine::Prefs::GetString(Keys::kMatchId).empty()) {
    engine::Prefs::SetString(Keys::kMatchId, "");
    engine::Prefs::SetString(Keys::kTourId, "");
  }
  SetUpFacebook();
}

void SampleWebView::SetUpFacebook() {
  auto& facebook = Current().Get<services::FacebookSdk>();
  if (facebook.IsInitialized()) {
    facebook.ActivateApp();
    return;
  }
  // Activation has to wait for the first callback, since the SDK is not ready until then. The
  // second stops scaled time while the app is hidden. Neither captures this object, so both stay
  // valid after the scene is gone.
  facebook.Init(
      [] {
        auto& sdk = services::Services::Current().Get<services::FacebookSdk>();
        if (sdk.IsInitialized()) {
          sdk.ActivateApp();
        } else {
          engine::Log::Info("Failed to Initialize the Facebook SDK");
        }
      },
      [](bool isAppShown) { engine::Time::SetTimeScale(isAppShown ? 1.0f : 0.0f); });
}

void SampleWebView::Start() {
  AndroidTheme::Apply();
  Current().Get<services::Attribution>().Start(AppSettings::Current().attributionDevKey, "");
  PortalAnalytics::PortalOpened();
  auto& push = Current().Get<services::PushClient>();
  pushTokenToken_ = push.TokenReceived().Add(
      [](const std::string& token) { PushRegistration::OnTokenReceived(token); });
  pushMessageToken_ = push.MessageReceived().Add(
      [](const services::PushMessage&) { PushRegistration::OnMessageReceived(); });
}

void SampleWebView::Update() {
  // There is no top view if the portal address was refused, hence the null test.
  const auto& top = views_.Top();
  if (engine::Input::GetKey(engine::KeyCode::Escape) && top && top->CanGoBack()) top->GoBack();
  ConnectivityWatch::Apply();
}

void SampleWebView::OnDestroy() {
  // This handler captures this object, so leaving it registered would let a later link call into a
  // destroyed controller.
  Current().Get<services::DynamicLinks>().LinkReceived().Remove(linkToken_);
  auto& push = Current().Get<services::PushClient>();
  push.TokenReceived().Remove(pushTokenToken_);
  push.MessageReceived().Remove(pushMessageToken_);
}

// Rearms deep links: after one has been handled, OnDeepLink ignores further ones until the app has
// been paused.
void SampleWebView::OnApplicationPause(bool paused) {
  if (paused) DeepTemp = false;
}

void SampleWebView::OpenPortal(const std::string& address) {
  if (auto view = NewView(address)) views_.ShowOwn(std::move(view));
}

void SampleWebView::OpenPage(const std::string& address) {
  if (auto view = NewView(address)) views_.ShowOpened(std::move(view));
}

// The preference writes come before the address check, so even a refused address leaves kCtVersion
// set to this build. On refusal the callers keep the views they have.
std::shared_ptr<services::WebView> SampleWebView::NewView(const std::string& address) {
  using engine::Prefs;
  const std::string uid = Prefs::GetString(Keys::kUid);
  const std::string token = Prefs::GetString(Keys::kToken);
  Prefs::Save();
  Prefs::SetString(Keys::kUid, uid);
  Prefs::SetString(Keys::kToken, token);
  Prefs::SetString(Keys::kCtVersion, Constants::kAppBuild);
  if (!PageLoader::CanOpen(address)) return nullptr;

  // Callbacks name their own view, which may no longer be the one on top.
  auto self = std::make_shared<std::weak_ptr<services::WebView>>();
  // The callbacks are needed before the view exists, so they share a holder that is filled once
  // Create returns. It holds a weak pointer because a strong one would let the view keep itself
  // alive through its own callbacks. Messages and errors from a view that views_ no longer shows
  // are dropped.
  services::WebViewCallbacks callbacks{
      [this, self](const std::string& message) {
        if (views_.Shows(self->lock())) CallFromJS(message);
      },
      [this, self](const std::string& error) {
        if (views_.Shows(self->lock())) CallOnError(error);
      },
      [self](const std::string&) {
        if (auto view = self->lock()) view->EvaluateJS(PageLoader::kUserAgentScript);
      },
      [](const std::string&) {},
  };
  auto view = PageLoader::Create(std::move(callbacks), {});
  *self = view;
  StartRoutine(PageLoader::Load(view, address));
  return view;
}

void SampleWebView::CallFromJS(const std::string& message) {
  ShowStatus(message);
  const BridgeMessage command(message, Constants::kCommandSeparator.front());
  // A message that is not a command goes no further than the status text.
  if (command.IsCommand()) PortalCommands::Execute(*this, command);
  PlayStatusAnimation();
}

void SampleWebView::CallOnError(const std::string& error) {
  ShowStatus(error);
  // Errors that arrive during a pending wait are shown but neither start a second reload nor
  // lengthen the delay. With reloads that keep failing in close succession, the delays run 0, 1,
  // 2, 4, 8, 16 and then 30 seconds.
  if (!reloadPending_) {
    const double delay = reloads_.NextDelay(engine::Time::RealtimeSinceStartup());
    if (delay > 0) {
      reloadPending_ = true;
      StartRoutine(ReloadPortalAfter(delay));
    } else {
      OpenPortal(PortalUrl::FromStore());
    }
  }
  SSTools::ShowMessage(kLoadErrorToast, SSTools::Position::bottom, SSTools::Time::twoSecond);
  PlayStatusAnimation();
}

engine::Routine SampleWebView::ReloadPortalAfter(double seconds) {
  // Real time is used so that the wait still ends while the time scale is 0.
  co_await engine::WaitForSecondsRealtime{static_cast<float>(seconds)};
  // Cleared before the reload, so that an error from the new view can schedule the next one. The
  // address is built after the wait and so uses the values stored by then.
  reloadPending_ = false;
  OpenPortal(PortalUrl::FromStore());
}

void SampleWebView::OnDeepLink(const std::string& link) {
  // Kept before either early return, so a link that is ignored or not handled stays readable in
  // DeepLinkUrl. Only a handled link is cleared.
  DeepLinkUrl = link;
  if (DeepTemp) return;
  if (!DeepLink::Handle(*this, link)) return;
  DeepTemp = true;
  DeepLinkUrl.clear();
}

void SampleWebView::ShowStatus(const std::string& text) {
  if (status) status->SetText(text);
}

void SampleWebView::PlayStatusAnimation() {
  if (!status) return;
  if (auto* animation = status->GetComponent<engine::Animation>()) animation->Play();
}

}  // namespace Shell
