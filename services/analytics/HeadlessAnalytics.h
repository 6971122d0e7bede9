/*
 * Implements the analytics interface by noting each event under "LogEvent", whichever overload is
 * called; the one without a parameter passes just the event name.
 */
#pragma once

#include "services/analytics/Analytics.h"
#include "services/core/HeadlessBackend.h"

namespace services {

class HeadlessAnalytics final : public Analytics, private HeadlessBackend {
 public:
  HeadlessAnalytics(ServiceJournal& journal, MainThreadQueue& queue)
      : HeadlessBackend("Analytics", journal, queue) {}

  void LogEvent(const std::string& name) override { Note("LogEvent", {name}); }
  void LogEvent(const std::string& name, const std::string& parameterName, double value) override;
};

}  // namespace services
