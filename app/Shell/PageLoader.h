#pragma once

#include <filesystem>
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
  // Whether Load can show address: a web address, or a shipped page whose name is sound. A
  // refusal is logged, so callers need not make a view for it.
  static bool CanOpen(std::string_view address);

  static bool IsWebAddress(std::string_view address);
  // The shipped page's file name for one extension, percent-decoded and normalised; nothing for
  // a name that is malformed or leaves the shipped-pages folder (absolute, a ".." step however
  // written, an encoded or back slash, a scheme or drive, a control character).
  static std::optional<std::string> ShippedName(std::string_view address, std::string_view ext);
  // folder / name when it lies inside folder once links are followed; nothing otherwise.
  static std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder,
                                                     const std::string& name);
  static std::string SpacesEncoded(std::string_view address);
  // The file:// address of a local path, with every character an address would read
  // differently ('%', '?', '#', space) encoded, so the page loaded is the file written.
  static std::string FileUrl(const std::filesystem::path& path);
};

}  // namespace Shell
