/*
 * Turns the engagement calls that need formatting into journal entries. Enums, flags and value
 * lists first become short text through the local helpers, and properties become "key=value"
 * through ServiceJournal; Note then records the result under the service's name. Tests compare
 * this text, so a changed word or separator here changes what they see.
 */
#include "services/engagement/HeadlessEngagement.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace services {

namespace {

// SetOptOut(true) is therefore journaled as "SetOptOut(on)".
std::string OnOff(bool flag) {
  return flag ? "on" : "off";
}

std::string KindName(EngagementVariableKind kind) {
  switch (kind) {
    case EngagementVariableKind::Boolean:
      return "boolean";
    case EngagementVariableKind::Double:
      return "double";
    case EngagementVariableKind::ListOfDoubles:
      return "list of doubles";
    // Falls to the return after the switch, which gives every path a result, even for a value
    // outside the enum.
    case EngagementVariableKind::MapOfDoubles:
      break;
  }
  return "map of doubles";
}

// Folds the values into one journal argument: {"a", "b"} becomes "[a,b]" and an empty list "[]".
// The comma has no space after it, unlike the ", " that Describe puts between arguments.
std::string ListOf(const std::vector<std::string>& values) {
  return fmt::format("[{}]", fmt::join(values, ","));
}

}  // namespace

// The account token stays out of the journal: only whether one was given.
void HeadlessEngagement::Initialize(const std::string& accountId, const std::string& accountToken) {
  Note("Initialize", {accountId, accountToken.empty() ? "no token" : "token"});
}

void HeadlessEngagement::CreateNotificationChannel(const NotificationChannel& channel) {
  // Arguments keep the order of the struct's fields. A channel with id "news", name "News",
  // description "Daily" and the default importance and badge reads
  // "CreateNotificationChannel(news, News, Daily, 3, badge)".
  Note("CreateNotificationChannel",
       {channel.id, channel.name, channel.description, std::to_string(channel.importance),
        channel.showBadge ? "badge" : "no badge"});
}

void HeadlessEngagement::RegisterVariable(const std::string& name, EngagementVariableKind kind) {
  Note("RegisterVariable", {name, KindName(kind)});
}

void HeadlessEngagement::RecordEvent(const std::string& name, const Properties& properties) {
  Note("RecordEvent", ServiceJournal::WithProperties({name}, properties));
}

void HeadlessEngagement::OnUserLogin(const Properties& properties) {
  // No leading argument here, so the entry holds just the properties: Name=Ann reads
  // "OnUserLogin(Name=Ann)", and an empty list reads "OnUserLogin()".
  Note("OnUserLogin", ServiceJournal::WithProperties({}, properties));
}

void HeadlessEngagement::ProfilePush(const Properties& properties) {
  Note("ProfilePush", ServiceJournal::WithProperties({}, properties));
}

void HeadlessEngagement::ProfileSetMultiValues(const std::string& key,
                                               const std::vector<std::string>& values) {
  Note("ProfileSetMultiValues", {key, ListOf(values)});
}

void HeadlessEngagement::ProfileAddMultiValues(const std::string& key,
                                               const std::vector<std::string>& values) {
  Note("ProfileAddMultiValues", {key, ListOf(values)});
}

void HeadlessEngagement::SetOptOut(bool optOut) {
  Note("SetOptOut", {OnOff(optOut)});
}

void HeadlessEngagement::EnableDeviceNetworkInfoReporting(bool enabled) {
  Note("EnableDeviceNetworkInfoReporting", {OnOff(enabled)});
}

}  // namespace services
