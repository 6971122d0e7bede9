#pragma once

#include <string>

#include "engine/core/Event.h"

namespace services {

// The dynamic-link client: tells the app of each link it was opened with, on the main thread.
class DynamicLinks {
 public:
  virtual ~DynamicLinks() = default;

  // Gives the link's address exactly as received.
  engine::Event<const std::string&>& LinkReceived() { return linkReceived_; }

 protected:
  engine::Event<const std::string&> linkReceived_;
};

}  // namespace services
