/*
 * Builds the app's settings from three layers: built-in defaults, then an optional JSON file, then
 * environment variables, each overriding the one before. A single table ties a setting's file key
 * and variable name to its field, and both layers loop over it. Fields hold plain text; the
 * numeric ones are parsed only when their accessor is called, so a malformed number is reported
 * then and not during Load.
 */
#include "services/settings/Settings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace services {

namespace {

struct SettingName {
  const char* fileKey;
  const char* environment;
  // A pointer to member, so one loop can assign any field; this requires each listed setting to be
  // a std::string.
  std::string Settings::*field;
};

// A new setting needs a row here to be read from the file or the environment.
constexpr SettingName kNames[] = {
    {"apiHost", "TOLVANE_API_HOST", &Settings::apiHost},
    {"webSite", "TOLVANE_WEB_SITE", &Settings::webSite},
    {"downloadPage", "TOLVANE_DOWNLOAD_PAGE", &Settings::downloadPage},
    {"helixStorePage", "TOLVANE_HELIX_STORE_PAGE", &Settings::helixStorePage},
    {"attributionDevKey", "TOLVANE_ATTRIBUTION_DEV_KEY", &Settings::attributionDevKey},
    {"attributionAppId", "TOLVANE_ATTRIBUTION_APP_ID", &Settings::attributionAppId},
    {"googleWebClientId", "TOLVANE_GOOGLE_WEB_CLIENT_ID", &Settings::googleWebClientId},
    {"facebookAppId", "TOLVANE_FACEBOOK_APP_ID", &Settings::facebookAppId},
    {"facebookClientToken", "TOLVANE_FACEBOOK_CLIENT_TOKEN", &Settings::facebookClientToken},
    {"engagementAccountId", "TOLVANE_ENGAGEMENT_ACCOUNT_ID", &Settings::engagementAccountId},
    {"engagementAccountToken", "TOLVANE_ENGAGEMENT_ACCOUNT_TOKEN",
     &Settings::engagementAccountToken},
    {"engagementDebugLevel", "TOLVANE_ENGAGEMENT_DEBUG_LEVEL", &Settings::engagementDebugLevel},
    {"engagementPersonalization", "TOLVANE_ENGAGEMENT_PERSONALIZATION",
     &Settings::engagementPersonalization},
    {"requestTimeoutSeconds", "TOLVANE_REQUEST_TIMEOUT", &Settings::requestTimeoutSeconds},
    {"networkReachability", "TOLVANE_NETWORK", &Settings::networkReachability},
    {"devAccountEmail", "TOLVANE_DEV_ACCOUNT_EMAIL", &Settings::devAccountEmail},
    {"devAccountName", "TOLVANE_DEV_ACCOUNT_NAME", &Settings::devAccountName},
    {"devAccountPhoto", "TOLVANE_DEV_ACCOUNT_PHOTO", &Settings::devAccountPhoto},
    {"devAccountOutcome", "TOLVANE_DEV_ACCOUNT_OUTCOME", &Settings::devAccountOutcome},
};

// A scalar's text: strings as they are, numbers and booleans as JSON writes them.
std::optional<std::string> ScalarText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  // The number 30 becomes "30" and true becomes "true", so a file may write such values with or
  // without quotes.
  if (value.is_number() || value.is_boolean()) return value.dump();
  return std::nullopt;
}

void ReadFile(const std::filesystem::path& file, Settings& settings) {
  std::ifstream in(file);
  // A file that cannot be opened is no error: the defaults stay, without a warning.
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns exceptions off, so malformed text gives a discarded value that the
  // next check catches.
  const auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    engine::Log::Warning("Settings: {} is not a JSON object; using the defaults", file.string());
    return;
  }
  // Collected apart and handed over at the end, so the caller's settings change in one step.
  Settings read;
  for (const auto& name : kNames) {
    const auto entry = json.find(name.fileKey);
    if (entry == json.end()) continue;
    const auto value = ScalarText(*entry);
    if (!value) {
      engine::Log::Warning("Settings: {} in {} is not a text, number or true/false; ignored",
                           name.fileKey, file.string());
      // Drops just this entry, such as a null, list or object; its field keeps the default and the
      // others are still read.
      continue;
    }
    read.*name.field = *value;
  }
  settings = std::move(read);
}

template <typename Number>
std::optional<Number> Parse(const std::string& text, const char* what) {
  // Empty means not set, so it gives no value and no warning.
  if (text.empty()) return std::nullopt;
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up. "30" passes, while "30s" stops at the "s" and is refused, as
  // is "2.5" read as an int or a number too large for the type.
  if (error == std::errc() && end == text.data() + text.size()) return value;
  engine::Log::Warning("Settings: {} \"{}\" is not a number; using the default", what, text);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Settings::ProcessEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  // A variable that is set but empty still counts as a value; only an unset one gives nothing.
  return value ? std::optional<std::string>(value) : std::nullopt;
}

Settings Settings::Load(const std::filesystem::path& file, const Environment& environment) {
  Settings settings;
  // An empty path skips the file layer altogether.
  if (!file.empty()) ReadFile(file, settings);
  for (const auto& name : kNames) {
    // Runs after the file so that the environment wins: with "10" in the file and "20" in
    // TOLVANE_REQUEST_TIMEOUT, the field ends as "20". A value that is present but empty also
    // replaces the file's text.
    if (auto value = environment(name.environment)) settings.*name.field = std::move(*value);
  }
  return settings;
}

// No value means the caller must choose its own default, for an empty text as for an unreadable
// one.
std::optional<int> Settings::EngagementDebugLevelValue() const {
  return Parse<int>(engagementDebugLevel, "engagementDebugLevel");
}

std::optional<double> Settings::RequestTimeoutValue() const {
  const auto seconds = Parse<double>(requestTimeoutSeconds, "requestTimeoutSeconds");
  // from_chars reads "inf" too, which no timer can wait for.
  if (seconds && std::isfinite(*seconds) && *seconds > 0) return seconds;
  // Reached with a number only when it is out of range, such as "0" or "-5"; text that is no
  // number was already reported by Parse, so it is not warned about twice.
  if (seconds) engine::Log::Warning("Settings: requestTimeoutSeconds must be finite and above 0");
  return std::nullopt;
}

}  // namespace services
