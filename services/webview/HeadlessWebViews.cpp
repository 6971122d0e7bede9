/*
 * Keeps a weak pointer to each view made and never removes one, so a view's number stays its index
 * plus one after others are gone. The caller of Create owns the view; lookups give null once it is
 * released.
 */
#include "services/webview/HeadlessWebViews.h"

namespace services {

std::shared_ptr<WebView> HeadlessWebViews::Create(WebViewCallbacks callbacks) {
  const int number = static_cast<int>(made_.size()) + 1;
  Note("Create", {std::to_string(number)});
  auto view = std::make_shared<HeadlessWebView>(number, std::move(callbacks), journal_, queue_);
  made_.push_back(view);
  return view;
}

std::shared_ptr<HeadlessWebView> HeadlessWebViews::Number(int number) const {
  if (number < 1 || number > static_cast<int>(made_.size())) return nullptr;
  return made_[static_cast<std::size_t>(number - 1)].lock();
}

std::shared_ptr<HeadlessWebView> HeadlessWebViews::Latest() const {
  for (auto view = made_.rbegin(); view != made_.rend(); ++view) {
    if (auto alive = view->lock()) return alive;
  }
  return nullptr;
}

}  // namespace services
