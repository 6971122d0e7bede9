/*
 * Starts and stops the server over a store that is opened once; Stop drops only running_, so a
 * later Start serves the same store again.
 */
#include "server/PlatformServer.h"

#include <stdexcept>

#include "server/PlatformStore.h"
#include "server/RunningServer.h"

namespace server {

PlatformServer::PlatformServer(ServerOptions options) : options_(std::move(options)) {}

PlatformServer::~PlatformServer() {
  Stop();
}

int PlatformServer::Start() {
  if (!running_) {
    if (!store_) store_ = std::make_unique<PlatformStore>(options_.database);
    // If this throws, running_ stays null and the opened store is kept, so Start can be tried
    // again.
    running_ = std::make_unique<RunningServer>(*store_, options_.host, options_.port);
  }
  return running_->Port();
}

void PlatformServer::Stop() {
  running_.reset();
}

int PlatformServer::Port() const {
  if (!running_) throw std::logic_error("PlatformServer is not running");
  return running_->Port();
}

std::string PlatformServer::BaseUrl() const {
  if (!running_) throw std::logic_error("PlatformServer is not running");
  return running_->BaseUrl();
}

}  // namespace server
