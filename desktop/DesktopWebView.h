#pragma once

#include <webkit/webkit.h>

#include <functional>
#include <memory>
#include <string>

#include "services/webview/WebView.h"

namespace desktop {

// A WebKitGTK view laid over the game view. Pages reach the app through bridge.call(text),
// defined before any page script runs; every callback reaches the app in the next engine frame.
// Margins are screen pixels, scaled to the window; a new view starts hidden, on top of the
// others, and leaves the window when the last reference to it goes.
class DesktopWebView final : public services::WebView,
                             public std::enable_shared_from_this<DesktopWebView> {
 public:
  DesktopWebView(GtkOverlay* overlay, services::WebViewCallbacks callbacks);
  ~DesktopWebView() override;
  DesktopWebView(const DesktopWebView&) = delete;
  DesktopWebView& operator=(const DesktopWebView&) = delete;

  void SetMargins(const services::WebViewMargins& margins) override;
  void SetVisibility(bool visible) override;
  void LoadUrl(const std::string& url) override;
  void EvaluateJS(const std::string& script) override;
  bool CanGoBack() const override;
  void GoBack() override;

  GtkWidget* Widget() const { return GTK_WIDGET(view_); }

 private:
  using Callback = std::function<void(const std::string&)>;
  void Deliver(Callback services::WebViewCallbacks::*callback, std::string text);
  // Where the view goes in an overlay of this size, from its margins.
  GdkRectangle Place(int overlayWidth, int overlayHeight) const;

  static gboolean OnChildPosition(GtkOverlay* overlay, GtkWidget* child, GdkRectangle* place,
                                  gpointer self);
  static void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  static gboolean OnLoadFailed(WebKitWebView* view, WebKitLoadEvent event, const char* uri,
                               GError* error, gpointer self);
  static void OnBridgeMessage(WebKitUserContentManager* manager, JSCValue* message, gpointer self);

  GtkOverlay* overlay_;
  WebKitUserContentManager* content_;
  WebKitWebView* view_;
  services::WebViewCallbacks callbacks_;
  services::WebViewMargins margins_;
  std::string relayKey_;
  gulong placement_ = 0;
  bool loadFailed_ = false;
};

}  // namespace desktop
