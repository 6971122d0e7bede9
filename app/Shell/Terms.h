#pragma once

#include "app/Shell/WebPageScreen.h"

namespace Shell {

// The platform's public web site, full screen.
class Terms : public WebPageScreen {
 protected:
  std::string Address() const override;
  services::WebViewMargins Margins() const override { return {}; }
};

}  // namespace Shell
