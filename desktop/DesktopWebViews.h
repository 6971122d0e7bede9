#pragma once

#include <gtk/gtk.h>

#include "services/webview/WebView.h"

namespace desktop {

// Makes WebKitGTK views over the game view, in the window's overlay.
class DesktopWebViews final : public services::WebViewFactory {
 public:
  explicit DesktopWebViews(GtkOverlay* overlay);
  ~DesktopWebViews() override;
  DesktopWebViews(const DesktopWebViews&) = delete;
  DesktopWebViews& operator=(const DesktopWebViews&) = delete;

  std::shared_ptr<services::WebView> Create(services::WebViewCallbacks callbacks) override;

 private:
  GtkOverlay* overlay_;
};

}  // namespace desktop
