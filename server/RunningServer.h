#pragma once

#include <httplib.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "server/FaultBoard.h"
#include "server/PlatformStore.h"
#include "server/Router.h"

namespace server {

// One run of the server: bound and listening from construction until destruction.
class RunningServer {
 public:
  RunningServer(PlatformStore& store, const std::string& host, int port);
  ~RunningServer();  // closes every connection and joins the request threads
  RunningServer(const RunningServer&) = delete;
  RunningServer& operator=(const RunningServer&) = delete;

  int Port() const { return port_; }
  const std::string& BaseUrl() const { return baseUrl_; }

 private:
  httplib::Server http_;
  FaultBoard faults_;
  int port_ = 0;
  std::string baseUrl_;
  std::unique_ptr<Router> router_;
  std::thread listener_;
  std::atomic<bool> listenerDone_ = false;
};

}  // namespace server
