#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace services {

// What the app is configured with: one JSON settings file, then environment overrides. Nothing
// here is compiled in; a setting given nowhere reads empty (hosts empty: use the embedded
// platform server). The names of the file keys and environment variables are in Settings.cpp.
struct Settings {
  std::string apiHost;
  std::string webSite;
  std::string downloadPage;
  std::string helixStorePage;
  std::string attributionDevKey;
  std::string attributionAppId;
  std::string googleWebClientId;
  std::string facebookAppId;
  std::string facebookClientToken;
  std::string engagementAccountId;
  std::string engagementAccountToken;
  std::string engagementDebugLevel;       // a whole number, "" for the SDK's default
  std::string engagementPersonalization;  // "true" or "false", "" for off
  std::string requestTimeoutSeconds;      // "" for the web requests' default
  std::string networkReachability;        // "none", "carrier", "lan"; "" for the device's report
  // The account the headless sign-in providers answer with; none without an e-mail.
  std::string devAccountEmail;
  std::string devAccountName;
  std::string devAccountPhoto;
  std::string devAccountOutcome;  // "success" (or ""), "cancel", "fail"

  using Environment = std::function<std::optional<std::string>(const std::string& name)>;
  // The process environment.
  static std::optional<std::string> ProcessEnvironment(const std::string& name);

  // Reads the file (a missing path or file keeps the defaults; a malformed one logs a warning
  // and keeps them too), then applies the environment's overrides.
  static Settings Load(const std::filesystem::path& file,
                       const Environment& environment = ProcessEnvironment);

  bool EngagementPersonalizationOn() const { return engagementPersonalization == "true"; }
  std::optional<int> EngagementDebugLevelValue() const;
  std::optional<double> RequestTimeoutValue() const;
};

}  // namespace services
