#include "desktop/DesktopWebViews.h"

#include "desktop/DesktopWebView.h"

namespace desktop {

DesktopWebViews::DesktopWebViews(GtkOverlay* overlay)
    : overlay_(GTK_OVERLAY(g_object_ref(overlay))) {}

DesktopWebViews::~DesktopWebViews() {
  g_object_unref(overlay_);
}

std::shared_ptr<services::WebView> DesktopWebViews::Create(services::WebViewCallbacks callbacks) {
  return std::make_shared<DesktopWebView>(overlay_, std::move(callbacks));
}

}  // namespace desktop
