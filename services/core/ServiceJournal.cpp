/*
 * Keeps the calls made into the headless backends in one list and turns them into text for
 * comparison. Record appends, Of filters by service name and describes each match, and
 * WithProperties flattens properties into plain arguments beforehand.
 */
#include "services/core/ServiceJournal.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace services {

std::string ServiceCall::Describe() const {
  // Call "Subscribe" with {"news"} gives "Subscribe(news)"; without arguments the brackets stay,
  // as in "LogOut()".
  return fmt::format("{}({})", call, fmt::join(arguments, ", "));
}

void ServiceJournal::Record(std::string service, std::string call,
                            std::vector<std::string> arguments) {
  calls_.push_back({std::move(service), std::move(call), std::move(arguments)});
}

std::vector<std::string> ServiceJournal::Of(std::string_view service) const {
  std::vector<std::string> described;
  for (const auto& call : calls_) {
    // The name must match exactly; an unknown service gives an empty list.
    if (call.service == service) described.push_back(call.Describe());
  }
  return described;
}

std::vector<std::string> ServiceJournal::WithProperties(std::vector<std::string> leading,
                                                        const Properties& properties) {
  for (const auto& [key, value] : properties) leading.push_back(key + "=" + value);
  return leading;
}

}  // namespace services
