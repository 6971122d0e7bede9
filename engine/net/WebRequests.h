#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <unordered_map>

typedef void CURL;
typedef void CURLM;

namespace engine {

class WebRequest;

// The current engine's web transfers: one libcurl multi handle, moved on once a frame on the
// main thread (an AfterInput system). An engine subsystem: it goes with its engine, which ends
// the transfers still in flight as aborted, without callbacks.
class WebRequests : public std::enable_shared_from_this<WebRequests> {
 public:
  static constexpr double kDefaultTimeoutSeconds = 30;

  static WebRequests& Current();

  WebRequests();
  ~WebRequests();
  WebRequests(const WebRequests&) = delete;
  WebRequests& operator=(const WebRequests&) = delete;

  // Applies to requests sent from now on without a timeout of their own (a setting).
  double DefaultTimeout() const { return defaultTimeout_; }
  void SetDefaultTimeout(double seconds);

  std::size_t InFlightCount() const { return inFlight_.size(); }
  // Moves every transfer on and completes those that finished.
  void Pump();
  // Blocks until a transfer has something to move on, or for at most the time given.
  void WaitForActivity(std::chrono::milliseconds most);

 private:
  friend class WebRequest;
  void Add(std::shared_ptr<WebRequest> request);
  void Remove(WebRequest& request);

  CURLM* multi_;
  int pumpSystem_ = 0;
  std::unordered_map<CURL*, std::shared_ptr<WebRequest>> inFlight_;
  double defaultTimeout_ = kDefaultTimeoutSeconds;
};

}  // namespace engine
