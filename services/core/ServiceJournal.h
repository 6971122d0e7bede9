#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/core/Properties.h"

namespace services {

// One call the app made into a service.
struct ServiceCall {
  std::string service;
  std::string call;
  std::vector<std::string> arguments;

  // "Call(a, b)": what tests compare.
  std::string Describe() const;
};

// Every call into the headless backends, in the order they were made.
class ServiceJournal {
 public:
  void Record(std::string service, std::string call, std::vector<std::string> arguments = {});

  const std::vector<ServiceCall>& Calls() const { return calls_; }
  // The calls into one service, described, in order.
  std::vector<std::string> Of(std::string_view service) const;
  void Clear() { calls_.clear(); }

  // The leading arguments followed by "key=value" for each property, in order.
  static std::vector<std::string> WithProperties(std::vector<std::string> leading,
                                                 const Properties& properties);

 private:
  std::vector<ServiceCall> calls_;
};

}  // namespace services
