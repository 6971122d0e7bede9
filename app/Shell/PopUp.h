#pragma once

#include "app/Shell/WebPageScreen.h"

namespace Shell {

// The page stored under "webloadUrl", in the lower part of the screen; "openweb,<address>"
// messages open further pages over it.
class PopUp : public WebPageScreen {
 public:
  static constexpr int kTopMargin = 700;

 protected:
  std::string Address() const override;
  services::WebViewMargins Margins() const override { return {0, kTopMargin, 0, 0}; }
  void OnCommand(const std::string& message) override;
};

}  // namespace Shell
