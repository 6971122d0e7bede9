/*
 * Journals every engagement call under "Engagement" and does nothing more: no setting, event or
 * profile value is kept here, so the journal is the one place to see them. The interface has no
 * callbacks, so the queue is passed to the base but gets nothing from these methods. Calls with
 * little to format are written inline.
 */
#pragma once

#include "services/core/HeadlessBackend.h"
#include "services/engagement/Engagement.h"

namespace services {

class HeadlessEngagement final : public Engagement, private HeadlessBackend {
 public:
  HeadlessEngagement(ServiceJournal& journal, MainThreadQueue& queue)
      : HeadlessBackend("Engagement", journal, queue) {}

  void EnableEditorConnection() override { Note("EnableEditorConnection"); }
  void SetDebugLevel(int level) override { Note("SetDebugLevel", {std::to_string(level)}); }
  void Initialize(const std::string& accountId, const std::string& accountToken) override;
  void EnablePersonalization() override { Note("EnablePersonalization"); }
  void CreateNotificationChannel(const NotificationChannel& channel) override;
  void RegisterVariable(const std::string& name, EngagementVariableKind kind) override;
  // Shares its call name with the overload below, so an event without properties reads the same
  // through either one: "RecordEvent(start)".
  void RecordEvent(const std::string& name) override { Note("RecordEvent", {name}); }
  void RecordEvent(const std::string& name, const Properties& properties) override;
  void OnUserLogin(const Properties& properties) override;
  void ProfilePush(const Properties& properties) override;
  void ProfileSetMultiValues(const std::string& key,
                             const std::vector<std::string>& values) override;
  void ProfileAddMultiValues(const std::string& key,
                             const std::vector<std::string>& values) override;
  void SetOptOut(bool optOut) override;
  void EnableDeviceNetworkInfoReporting(bool enabled) override;
};

}  // namespace services
