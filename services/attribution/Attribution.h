#pragma once

#include <string>

#include "services/core/Properties.h"

namespace services {

// The attribution SDK as the app uses it.
class Attribution {
 public:
  virtual ~Attribution() = default;

  // Initialises and runs the SDK; the app id may be empty.
  virtual void Start(const std::string& developerKey, const std::string& appId) = 0;
  virtual void SendEvent(const std::string& name, const Properties& values) = 0;
};

}  // namespace services
