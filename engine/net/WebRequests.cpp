/*
 * Drives the transfers of the current engine through one libcurl multi handle. Add attaches a
 * request's easy handle to it and keeps the request in inFlight_; Pump, run as a frame system,
 * moves the transfers on, takes finished ones out and calls Finish. Remove and the destructor take
 * out requests that have not finished. inFlight_ mirrors the handles attached to multi_, so both
 * must change together.
 */
#include "engine/net/WebRequests.h"

#include <curl/curl.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/net/CurlGlobal.h"
#include "engine/net/WebRequest.h"

namespace engine {

WebRequests& WebRequests::Current() {
  return Engine::Current().Subsystem<WebRequests>();
}

WebRequests::WebRequests() {
  EnsureCurlGlobal();
  multi_ = curl_multi_init();
  if (!multi_) throw std::runtime_error("libcurl could not make a multi handle");
  pumpSystem_ = Engine::Current().AddSystem(FramePhase::AfterInput, [this] { Pump(); });
}

WebRequests::~WebRequests() {
  for (auto& [easy, request] : inFlight_) {
    // Each easy handle must leave the multi handle before curl_multi_cleanup, and completing the
    // request keeps a waiter from seeing it in progress for good.
    curl_multi_remove_handle(multi_, easy);
    request->callbacks_.clear();
    request->Complete(WebRequestResult::ConnectionError, "Request aborted");
  }
  inFlight_.clear();
  curl_multi_cleanup(multi_);
  Engine::Current().RemoveSystem(pumpSystem_);
}

void WebRequests::SetDefaultTimeout(double seconds) {
  defaultTimeout_ = WebRequest::CheckedTimeout(seconds);
}

void WebRequests::Add(std::shared_ptr<WebRequest> request) {
  CURL* easy = request->easy_.get();
  const CURLMcode code = curl_multi_add_handle(multi_, easy);
  if (code != CURLM_OK) {
    request->Complete(WebRequestResult::ConnectionError, curl_multi_strerror(code));
    return;
  }
  request->pump_ = weak_from_this();
  inFlight_.emplace(easy, std::move(request));
}

void WebRequests::Remove(WebRequest& request) {
  CURL* easy = request.easy_.get();
  // Erasing drops the map's reference, so the caller must hold one of its own, as Abort does, or
  // the handle could be freed before it is detached.
  if (inFlight_.erase(easy) > 0) curl_multi_remove_handle(multi_, easy);
}

void WebRequests::WaitForActivity(std::chrono::milliseconds most) {
  // With no transfer in flight this sleeps for the whole time, as a plain wait would.
  curl_multi_poll(multi_, nullptr, 0, static_cast<int>(most.count()), nullptr);
}

void WebRequests::Pump() {
  if (inFlight_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  // Completions run callbacks, which may send or abort requests: collect them first.
  std::vector<std::pair<CURL*, CURLcode>> finished;
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg == CURLMSG_DONE)
      finished.emplace_back(message->easy_handle, message->data.result);
  }
  for (const auto& [easy, code] : finished) {
    const auto it = inFlight_.find(easy);
    if (it == inFlight_.end()) continue;  // aborted by an earlier completion's callback
    // Held here so the request outlives its map entry while Finish runs callbacks.
    const auto request = std::move(it->second);
    inFlight_.erase(it);
    curl_multi_remove_handle(multi_, easy);
    request->Finish(code);
  }
}

}  // namespace engine
