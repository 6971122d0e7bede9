/*
 * Declares the calls that set up engagement analytics, report events and update the user's
 * profile. They are abstract and return nothing, so a caller learns no outcome through this
 * interface.
 */
#pragma once

#include <string>
#include <vector>

#include "services/core/Properties.h"

namespace services {

enum class EngagementVariableKind { Boolean, Double, ListOfDoubles, MapOfDoubles };

// Only importance and the badge have defaults of their own; the three texts stay empty unless the
// caller sets them.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;
  bool showBadge = true;
};

// The engagement-analytics SDK as the app uses it.
class Engagement {
 public:
  virtual ~Engagement() = default;

  virtual void EnableEditorConnection() = 0;
  virtual void SetDebugLevel(int level) = 0;
  virtual void Initialize(const std::string& accountId, const std::string& accountToken) = 0;
  virtual void EnablePersonalization() = 0;
  virtual void CreateNotificationChannel(const NotificationChannel& channel) = 0;
  virtual void RegisterVariable(const std::string& name, EngagementVariableKind kind) = 0;
  virtual void RecordEvent(const std::string& name) = 0;
  // An implementation has to override both overloads: declaring just one hides the other from
  // callers that use the derived type.
  virtual void RecordEvent(const std::string& name, const Properties& properties) = 0;
  // Properties is an ordered list, not a map, so repeated keys reach the implementation unmerged.
  virtual void OnUserLogin(const Properties& properties) = 0;
  virtual void ProfilePush(const Properties& properties) = 0;
  virtual void ProfileSetMultiValues(const std::string& key,
                                     const std::vector<std::string>& values) = 0;
  virtual void ProfileAddMultiValues(const std::string& key,
                                     const std::vector<std::string>& values) = 0;
  virtual void SetOptOut(bool optOut) = 0;
  virtual void EnableDeviceNetworkInfoReporting(bool enabled) = 0;
};

}  // namespace services
