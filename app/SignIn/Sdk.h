#pragma once

#include <string>

#include "app/Shell/SSTools.h"
#include "services/Services.h"

namespace SignIn {

// The current backend of a service: Sdk<services::FacebookSdk>().
template <typename Service>
Service& Sdk() {
  return services::Services::Current().Get<Service>();
}

// Every message of the sign-in screens sits at the bottom for two seconds.
inline void Toast(const std::string& message) {
  Shell::SSTools::ShowMessage(message, Shell::SSTools::Position::bottom,
                              Shell::SSTools::Time::twoSecond);
}

}  // namespace SignIn
