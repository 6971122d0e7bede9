#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "services/core/HeadlessBackend.h"
#include "services/webview/PageControls.h"
#include "services/webview/WebView.h"

namespace services {

// A web view without a screen. It fetches its pages for real (http:// and file://), so load
// errors are real; it cannot run page scripts, so tests and drivers post bridge messages or
// press the page's controls. Every callback is delivered on a later frame, in call order.
// It lives no longer than the engine that made it.
class HeadlessWebView final : public WebView,
                              public std::enable_shared_from_this<HeadlessWebView>,
                              private HeadlessBackend {
 public:
  static constexpr const char* kUserAgent =
      "Mozilla/5.0 (Linux; Android 13; Headless) AppleWebKit/537.36 (KHTML, like Gecko) "
      "TolvaneHeadless/2.5 Mobile";

  HeadlessWebView(int number, WebViewCallbacks callbacks, ServiceJournal& journal,
                  MainThreadQueue& queue);
  ~HeadlessWebView() override;

  void SetMargins(const WebViewMargins& margins) override;
  void SetVisibility(bool visible) override;
  void LoadUrl(const std::string& url) override;
  // Journaled; a script that reads navigator.userAgent answers "ua=" + kUserAgent, as the
  // user-agent script does in a real view.
  void EvaluateJS(const std::string& script) override;
  bool CanGoBack() const override { return history_.size() > 1; }
  void GoBack() override;

  // What the page would post with bridge.call(message).
  void PostMessage(std::string message);
  // Posts the message of the loaded page's control with this id; false (and a warning) when
  // the page has no such control.
  bool PressControl(const std::string& id);
  std::vector<PageControl> Controls() const { return FindPageControls(page_); }

  int Number() const { return number_; }
  const WebViewMargins& Margins() const { return margins_; }
  bool IsVisible() const { return visible_; }
  bool IsLoading() const { return loading_ != nullptr; }
  // Addresses of the pages loaded, oldest first; the last one is showing.
  const std::vector<std::string>& History() const { return history_; }
  const std::string& PageText() const { return page_; }

 private:
  void StartLoad(const std::string& url, bool addToHistory);
  void FinishLoad(const engine::WebRequest& request, bool addToHistory);
  using Callback = std::function<void(const std::string&)>;
  // Delivers a callback later, unless this view is gone by then.
  void Deliver(Callback WebViewCallbacks::*callback, std::string text);

  int number_;
  WebViewCallbacks callbacks_;
  WebViewMargins margins_;
  bool visible_ = false;
  std::shared_ptr<engine::WebRequest> loading_;
  std::vector<std::string> history_;
  std::string page_;
};

}  // namespace services
