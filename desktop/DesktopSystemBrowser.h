#pragma once

#include "services/browser/SystemBrowser.h"

namespace desktop {

// Opens web addresses with the desktop's own handler. Addresses come from web pages, so only
// http and https ones are opened: any other scheme could start an arbitrary local handler.
class DesktopSystemBrowser final : public services::SystemBrowser {
 public:
  void OpenUrl(const std::string& url) override;
};

}  // namespace desktop
