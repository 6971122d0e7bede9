#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <vector>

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

  std::size_t CreatedCount() const { return created_; }
  // How many of the views made are still there.
  std::size_t LiveCount() const;

 private:
  GtkOverlay* overlay_;
  std::size_t created_ = 0;
  std::vector<std::weak_ptr<services::WebView>> made_;  // those gone are dropped now and then
};

}  // namespace desktop
