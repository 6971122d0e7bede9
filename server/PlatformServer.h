#pragma once

#include <memory>
#include <string>

#include "server/ServerOptions.h"

namespace server {

struct PlatformStore;
class RunningServer;

// The stand-in platform: every endpoint, the portal page and the public pages, served on a
// background thread. Start and Stop belong to one thread; the store outlives restarts.
class PlatformServer {
 public:
  explicit PlatformServer(ServerOptions options);
  ~PlatformServer();  // stops
  PlatformServer(const PlatformServer&) = delete;
  PlatformServer& operator=(const PlatformServer&) = delete;

  // Opens the database on first use and starts serving; returns the bound port. Throws
  // std::runtime_error when the database cannot be opened or the address cannot be bound.
  // Starting a running server only returns its port.
  int Start();
  void Stop();  // waits for requests in progress; does nothing when not running

  bool IsRunning() const { return running_ != nullptr; }
  int Port() const;             // throws std::logic_error when not running
  std::string BaseUrl() const;  // "http://127.0.0.1:<port>"; throws when not running

 private:
  ServerOptions options_;
  std::unique_ptr<PlatformStore> store_;
  std::unique_ptr<RunningServer> running_;
};

}  // namespace server
