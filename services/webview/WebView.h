#pragma once

#include <functional>
#include <memory>
#include <string>

namespace services {

// A load error is a page that could not be fetched at all: no answer (refused, unreachable,
// timed out, dropped, a bad address, a file that cannot be read). An answer of any HTTP status,
// 404 and 500 included, is a page like any other: the view shows it and reports it loaded.
// A load replaced by another is no error.
struct WebViewCallbacks {
  std::function<void(const std::string& message)> onMessage;
  std::function<void(const std::string& error)> onError;
  std::function<void(const std::string& url)> onLoaded;
  std::function<void(const std::string& url)> onStarted;
};

struct WebViewMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const WebViewMargins&) const = default;
};

// A native web view laid over the app. Its pages post bridge messages with bridge.call(text),
// which reach onMessage, from the page's top frame only. Every callback runs on the main thread,
// and may let go of its own view.
class WebView {
 public:
  virtual ~WebView() = default;

  virtual void SetMargins(const WebViewMargins& margins) = 0;
  virtual void SetVisibility(bool visible) = 0;
  virtual void LoadUrl(const std::string& url) = 0;
  virtual void EvaluateJS(const std::string& script) = 0;
  virtual bool CanGoBack() const = 0;
  virtual void GoBack() = 0;
};

// Makes the web views of one app run; the front end decides what kind.
class WebViewFactory {
 public:
  virtual ~WebViewFactory() = default;
  virtual std::shared_ptr<WebView> Create(WebViewCallbacks callbacks) = 0;
};

}  // namespace services
