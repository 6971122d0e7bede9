#pragma once

#include <string>
#include <string_view>

#include "services/settings/Settings.h"

namespace Shell {

// The settings the running app was started with, one copy per engine.
class AppSettings {
 public:
  static void Use(const services::Settings& settings);
  static const services::Settings& Current();
  // An address on the platform's API host.
  static std::string Api(std::string_view path);
};

}  // namespace Shell
