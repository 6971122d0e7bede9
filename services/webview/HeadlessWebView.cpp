/*
 * Runs a web view's loads and callbacks with nothing on screen. LoadUrl and GoBack both go through
 * StartLoad, which sends one WebRequest, and then FinishLoad, which stores the page; they differ
 * in whether the address joins the history. Callbacks go out through Deliver, which queues them
 * with Later. Both waits hold the view weakly, so it must be owned by a shared_ptr, or nothing is
 * reported.
 */
#include "services/webview/HeadlessWebView.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace services {

HeadlessWebView::HeadlessWebView(int number, WebViewCallbacks callbacks, ServiceJournal& journal,
                                 MainThreadQueue& queue)
    : HeadlessBackend(fmt::format("WebView#{}", number), journal, queue),
      number_(number),
      callbacks_(std::move(callbacks)) {}

HeadlessWebView::~HeadlessWebView() {
  if (loading_) loading_->Dispose();
}

void HeadlessWebView::SetMargins(const WebViewMargins& margins) {
  Note("SetMargins", {std::to_string(margins.left), std::to_string(margins.top),
                      std::to_string(margins.right), std::to_string(margins.bottom)});
  margins_ = margins;
}

void HeadlessWebView::SetVisibility(bool visible) {
  Note("SetVisibility", {visible ? "visible" : "hidden"});
  visible_ = visible;
}

void HeadlessWebView::LoadUrl(const std::string& url) {
  Note("LoadUrl", {url});
  StartLoad(url, true);
}

void HeadlessWebView::EvaluateJS(const std::string& script) {
  Note("EvaluateJS", {script});
  if (script.find("navigator.userAgent") != std::string::npos) {
    PostMessage(std::string("ua=") + kUserAgent);
  }
}

void HeadlessWebView::GoBack() {
  Note("GoBack");
  if (!CanGoBack()) return;
  // With A and then B loaded, B is dropped and A is requested again without being added, so the
  // history is left as just A.
  history_.pop_back();
  StartLoad(history_.back(), false);
}

void HeadlessWebView::PostMessage(std::string message) {
  Deliver(&WebViewCallbacks::onMessage, std::move(message));
}

bool HeadlessWebView::PressControl(const std::string& id) {
  for (const auto& control : Controls()) {
    if (control.id == id) {
      PostMessage(control.message);
      return true;
    }
  }
  engine::Log::Warning("Web view {}: the page has no control \"{}\"", number_, id);
  return false;
}

void HeadlessWebView::StartLoad(const std::string& url, bool addToHistory) {
  if (loading_) loading_->Dispose();  // a new load replaces the one in progress
  // Queued before the request is sent, so onStarted comes ahead of the same load's onLoaded or
  // onError.
  Deliver(&WebViewCallbacks::onStarted, url);
  loading_ = engine::WebRequest::Get(url);
  // The view owns the request and the request holds this callback; a shared pointer here would let
  // the two keep each other alive.
  std::weak_ptr<HeadlessWebView> self = weak_from_this();
  loading_->OnCompleted([self, addToHistory](engine::WebRequest& request) {
    if (auto view = self.lock()) view->FinishLoad(request, addToHistory);
  });
  loading_->Send();
}

void HeadlessWebView::FinishLoad(const engine::WebRequest& request, bool addToHistory) {
  loading_.reset();
  // Like a browser, a page is what the server answered, whatever its status.
  const auto result = request.Result();
  if (result != engine::WebRequestResult::Success &&
      result != engine::WebRequestResult::ProtocolError) {
    Deliver(&WebViewCallbacks::onError, request.Error());
    return;
  }
  page_ = request.Text();
  if (addToHistory) history_.push_back(request.Url());
  Deliver(&WebViewCallbacks::onLoaded, request.Url());
}

void HeadlessWebView::Deliver(Callback WebViewCallbacks::*callback, std::string text) {
  Later([self = weak_from_this(), callback, text = std::move(text)] {
    // The lock holds the view until the callback returns, so the callback may let go of the last
    // outside pointer to it.
    auto view = self.lock();
    if (view && view->callbacks_.*callback) (view->callbacks_.*callback)(text);
  });
}

}  // namespace services
