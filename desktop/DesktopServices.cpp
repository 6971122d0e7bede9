/*
 * Replaces five of the current services with desktop ones, each owned by the registry once handed
 * over. Web views are given the window's overlay, while the sign-in dialogs get the window itself
 * as parent.
 */
#include "desktop/DesktopServices.h"

#include "desktop/ClipboardShare.h"
#include "desktop/DesktopSystemBrowser.h"
#include "desktop/DesktopWebViews.h"
#include "desktop/DialogFacebookSdk.h"
#include "desktop/DialogGoogleSignIn.h"
#include "services/Services.h"

namespace desktop {

void UseDesktopServices(DesktopWindow& window, const std::optional<Account>& development) {
  auto& services = services::Services::Current();
  auto& headless = services.Headless();
  services.Use<services::WebViewFactory>(std::make_unique<DesktopWebViews>(window.Overlay()));
  services.Use<services::SystemBrowser>(std::make_unique<DesktopSystemBrowser>());
  services.Use<services::NativeShare>(std::make_unique<ClipboardShare>());
  // Both sign-in services also receive their headless counterpart by access through Headless(),
  // along with the same optional development account.
  services.Use<services::GoogleSignIn>(
      std::make_unique<DialogGoogleSignIn>(headless.google, window.Window(), development));
  services.Use<services::FacebookSdk>(
      std::make_unique<DialogFacebookSdk>(headless.facebook, window.Window(), development));
}

}  // namespace desktop
