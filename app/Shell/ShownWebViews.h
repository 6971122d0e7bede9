#pragma once

#include <memory>

#include "services/webview/WebView.h"

namespace Shell {

// The web views a screen shows: its own page and at most one page opened over it. Each new
// view replaces what it covers, so a page that keeps opening pages or failing cannot pile up
// views; the callbacks of a view let go should no longer be heard (see Shows).
class ShownWebViews {
 public:
  // The screen's own page, on top of everything, in place of the earlier one and its page.
  void ShowOwn(std::shared_ptr<services::WebView> view);
  // A page opened over the screen's own, in place of one opened earlier.
  void ShowOpened(std::shared_ptr<services::WebView> view);
  bool Shows(const std::shared_ptr<services::WebView>& view) const;
  const std::shared_ptr<services::WebView>& Top() const { return opened_ ? opened_ : own_; }

 private:
  std::shared_ptr<services::WebView> own_;
  std::shared_ptr<services::WebView> opened_;
};

}  // namespace Shell
