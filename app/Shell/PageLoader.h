#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/routines/Routine.h"
#include "services/webview/WebView.h"

namespace Shell {

// Opens addresses in new web views: web addresses directly, pages shipped with the app after
// copying them (with their ".jpg" and ".js" companions) into the writable data folder.
class PageLoader {
 public:
  // Posts "ua=" and the browser's user agent back through the bridge.
  static constexpr const char* kUserAgentScript = "bridge.call('ua=' + navigator.userAgent);";

  // A new visible web view with these callbacks and margins, laid over the earlier ones.
  static std::shared_ptr<services::WebView> Create(services::WebViewCallbacks callbacks,
                                                   const services::WebViewMargins& margins);
  // Loads address into view: a routine, since reading a shipped page may take a request.
  static engine::Routine Load(std::shared_ptr<services::WebView> view, std::string address);

  static bool IsWebAddress(std::string_view address);
  // The shipped page's file name for one extension; nothing for a name that leaves the
  // assets folder (absolute, or with a ".." step).
  static std::optional<std::string> ShippedName(std::string_view address, std::string_view ext);
  static std::string SpacesEncoded(std::string_view address);
};

}  // namespace Shell
