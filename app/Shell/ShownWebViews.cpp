/*
 * Keeps a screen's own page and the page over it, and tells whether a given view is still one of
 * them.
 */
#include "app/Shell/ShownWebViews.h"

namespace Shell {

void ShownWebViews::ShowOwn(std::shared_ptr<services::WebView> view) {
  // The opened page belongs to the old own page, so it goes too; otherwise Top would still return
  // it.
  opened_.reset();
  own_ = std::move(view);
}

void ShownWebViews::ShowOpened(std::shared_ptr<services::WebView> view) {
  opened_ = std::move(view);
}

bool ShownWebViews::Shows(const std::shared_ptr<services::WebView>& view) const {
  return view && (view == own_ || view == opened_);
}

}  // namespace Shell
