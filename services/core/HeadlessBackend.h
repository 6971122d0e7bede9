#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/core/MainThreadQueue.h"
#include "services/core/ServiceJournal.h"

namespace services {

// What every headless backend shares: it journals each call under its service's name and hands
// its answers to the main-thread queue.
class HeadlessBackend {
 protected:
  HeadlessBackend(std::string service, ServiceJournal& journal, MainThreadQueue& queue)
      : service_(std::move(service)), journal_(journal), queue_(queue) {}

  void Note(std::string call, std::vector<std::string> arguments = {}) {
    journal_.Record(service_, std::move(call), std::move(arguments));
  }
  void Later(std::function<void()> answer) { queue_.Post(std::move(answer)); }

 private:
  std::string service_;
  ServiceJournal& journal_;
  MainThreadQueue& queue_;
};

}  // namespace services
