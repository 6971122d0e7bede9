/*
 * Builds web views on one shared overlay and remembers them through weak references, so the
 * factory itself does not keep a view alive.
 */
#include "desktop/DesktopWebViews.h"

#include <algorithm>

#include "desktop/DesktopWebView.h"

namespace desktop {

DesktopWebViews::DesktopWebViews(GtkOverlay* overlay)
    : overlay_(GTK_OVERLAY(g_object_ref(overlay))) {}

DesktopWebViews::~DesktopWebViews() {
  g_object_unref(overlay_);
}

std::shared_ptr<services::WebView> DesktopWebViews::Create(services::WebViewCallbacks callbacks) {
  auto view = std::make_shared<DesktopWebView>(overlay_, std::move(callbacks));
  // Expired entries are pruned only here, so dead ones may linger until the next Create; LiveCount
  // therefore tests each entry.
  std::erase_if(made_, [](const auto& made) { return made.expired(); });
  made_.push_back(view);
  ++created_;
  return view;
}

std::size_t DesktopWebViews::LiveCount() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(made_, [](const auto& view) { return !view.expired(); }));
}

}  // namespace desktop
