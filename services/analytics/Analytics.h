#pragma once

#include <string>

namespace services {

// The analytics client as the app uses it.
class Analytics {
 public:
  // The client's predefined names.
  static constexpr const char* kEventLogin = "login";
  static constexpr const char* kParameterLocation = "location";

  virtual ~Analytics() = default;

  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameterName,
                        double value) = 0;
};

}  // namespace services
