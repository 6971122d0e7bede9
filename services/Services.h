#pragma once

#include <memory>
#include <tuple>

#include "services/analytics/HeadlessAnalytics.h"
#include "services/android/HeadlessAndroidBridge.h"
#include "services/attribution/HeadlessAttribution.h"
#include "services/auth/HeadlessAuthService.h"
#include "services/browser/HeadlessSystemBrowser.h"
#include "services/core/MainThreadQueue.h"
#include "services/core/ServiceJournal.h"
#include "services/engagement/HeadlessEngagement.h"
#include "services/facebook/HeadlessFacebookSdk.h"
#include "services/google/HeadlessGoogleSignIn.h"
#include "services/links/HeadlessDynamicLinks.h"
#include "services/push/HeadlessPushClient.h"
#include "services/share/HeadlessNativeShare.h"
#include "services/webview/HeadlessWebViews.h"

namespace services {

// The headless backend of every service, all writing one journal.
struct HeadlessBackends {
  HeadlessBackends(ServiceJournal& journal, MainThreadQueue& queue)
      : webViews(journal, queue),
        facebook(journal, queue),
        google(journal, queue),
        auth(journal, queue),
        analytics(journal, queue),
        attribution(journal, queue),
        engagement(journal, queue),
        push(journal, queue),
        links(journal, queue),
        share(journal, queue),
        android(journal, queue),
        browser(journal, queue) {}

  HeadlessWebViews webViews;
  HeadlessFacebookSdk facebook;
  HeadlessGoogleSignIn google;
  HeadlessAuthService auth;
  HeadlessAnalytics analytics;
  HeadlessAttribution attribution;
  HeadlessEngagement engagement;
  HeadlessPushClient push;
  HeadlessDynamicLinks links;
  HeadlessNativeShare share;
  HeadlessAndroidBridge android;
  HeadlessSystemBrowser browser;
};

// The app's only way to its services: the current backend of each, headless until a front end
// swaps one with Use. One per engine (an engine subsystem), so every app run starts afresh.
// Service callbacks queued by the headless backends are delivered once a frame, after input.
class Services {
 public:
  static Services& Current();

  Services();
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // Get<FacebookSdk>(), Get<WebViewFactory>(), ...
  template <typename Service>
  Service& Get() {
    return *std::get<Slot<Service>>(slots_).current;
  }
  template <typename Service>
  void Use(std::unique_ptr<Service> backend) {
    auto& slot = std::get<Slot<Service>>(slots_);
    slot.current = backend.get();
    slot.replacement = std::move(backend);
  }

  HeadlessBackends& Headless() { return headless_; }
  ServiceJournal& Journal() { return journal_; }

 private:
  template <typename Service>
  struct Slot {
    Slot(Service* headless) : current(headless) {}
    Service* current;
    std::unique_ptr<Service> replacement;
  };

  ServiceJournal journal_;
  MainThreadQueue queue_;
  HeadlessBackends headless_;
  std::tuple<Slot<WebViewFactory>, Slot<FacebookSdk>, Slot<GoogleSignIn>, Slot<AuthService>,
             Slot<Analytics>, Slot<Attribution>, Slot<Engagement>, Slot<PushClient>,
             Slot<DynamicLinks>, Slot<NativeShare>, Slot<AndroidBridge>, Slot<SystemBrowser>>
      slots_;
  int deliverySystem_ = 0;
};

}  // namespace services
