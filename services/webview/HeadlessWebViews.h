#pragma once

#include <memory>
#include <vector>

#include "services/core/HeadlessBackend.h"
#include "services/webview/HeadlessWebView.h"
#include "services/webview/WebView.h"

namespace services {

// Makes headless web views, numbered from 1 in the order made, and lets tests reach them.
class HeadlessWebViews final : public WebViewFactory, private HeadlessBackend {
 public:
  HeadlessWebViews(ServiceJournal& journal, MainThreadQueue& queue)
      : HeadlessBackend("WebViews", journal, queue), journal_(journal), queue_(queue) {}

  std::shared_ptr<WebView> Create(WebViewCallbacks callbacks) override;

  std::size_t CreatedCount() const { return made_.size(); }
  // The view made n-th (from 1), or nothing when it is gone or was never made.
  std::shared_ptr<HeadlessWebView> Number(int number) const;
  // The most recently made view still alive.
  std::shared_ptr<HeadlessWebView> Latest() const;

 private:
  ServiceJournal& journal_;
  MainThreadQueue& queue_;
  std::vector<std::weak_ptr<HeadlessWebView>> made_;
};

}  // namespace services
