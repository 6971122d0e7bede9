/*
 * Journals the parameter as one name=value argument, so "location" and 2.5 give "location=2.5".
 */
#include "services/analytics/HeadlessAnalytics.h"

#include <fmt/format.h>

namespace services {

void HeadlessAnalytics::LogEvent(const std::string& name, const std::string& parameterName,
                                 double value) {
  Note("LogEvent", {name, fmt::format("{}={}", parameterName, value)});
}

}  // namespace services
