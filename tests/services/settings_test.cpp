/*
 * Checks how Settings::Load merges a JSON file with an environment lookup, and how it treats
 * absent, malformed or mistyped input. The fixture writes the file into a folder of its own and
 * turns a map into the lookup function, so each test states both sources in full. Warnings are
 * read back from engine::Log, which outlives a single test and is therefore cleared before each
 * one.
 */
#include "services/settings/Settings.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Log.h"

using namespace services;

namespace {

class SettingsTest : public testing::Test {
 protected:
  SettingsTest() { engine::Log::Clear(); }
  // remove_all on a folder that was never created is not an error, so tests that don't call File
  // need nothing special.
  ~SettingsTest() override { std::filesystem::remove_all(folder_); }

  // Each call overwrites the same settings.json. The temporary stream closes at the end of its
  // statement, so the text is on disk before the path is returned.
  std::filesystem::path File(const std::string& text) {
    std::filesystem::create_directories(folder_);
    const auto path = folder_ / "settings.json";
    std::ofstream(path) << text;
    return path;
  }
  // A name missing from the map gives nullopt, while a name mapped to "" gives an engaged optional
  // holding "". The empty-override test depends on that difference.
  Settings::Environment Environment(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
      const auto found = values.find(name);
      return found == values.end() ? std::nullopt : std::optional(found->second);
    };
  }
  const Settings::Environment kEmpty = [](const std::string&) { return std::nullopt; };

 private:
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() /
      ("tolvane-settings-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
};

}  // namespace

TEST_F(SettingsTest, TheEnvironmentOverridesTheFileWhichOverridesTheDefaults) {
  const auto file = File(R"({"apiHost": "http://file-host", "webSite": "http://file-site",
                             "engagementDebugLevel": 3, "engagementPersonalization": true})");
  const auto settings =
      Settings::Load(file, Environment({{"TOLVANE_API_HOST", "http://env-host"},
                                        {"TOLVANE_GOOGLE_WEB_CLIENT_ID", "client.apps"}}));
  EXPECT_EQ(settings.apiHost, "http://env-host");
  EXPECT_EQ(settings.webSite, "http://file-site");
  EXPECT_EQ(settings.googleWebClientId, "client.apps");
  EXPECT_EQ(settings.downloadPage, "");
  EXPECT_EQ(settings.EngagementDebugLevelValue(), 3);
  EXPECT_TRUE(settings.EngagementPersonalizationOn());
}

TEST_F(SettingsTest, AnEmptyEnvironmentValueStillOverrides) {
  const auto settings = Settings::Load(File(R"({"facebookAppId": "123"})"),
                                       Environment({{"TOLVANE_FACEBOOK_APP_ID", ""}}));
  EXPECT_EQ(settings.facebookAppId, "");
}

TEST_F(SettingsTest, NoFileMeansEverythingEmptyAndNoKeyIsBuiltIn) {
  for (const auto& path : {std::filesystem::path(), std::filesystem::path("/nonexistent/s.json")}) {
    const auto settings = Settings::Load(path, kEmpty);
    EXPECT_EQ(settings.apiHost, "");
    EXPECT_EQ(settings.attributionDevKey, "");
    EXPECT_EQ(settings.engagementAccountToken, "");
    EXPECT_FALSE(settings.RequestTimeoutValue());
  }
  // An absent file is silent, unlike a malformed one.
  EXPECT_FALSE(engine::Log::Contains("Settings"));
}

TEST_F(SettingsTest, AMalformedFileLogsAWarningAndTheDefaultsHold) {
  // A string cut off midway, valid JSON whose root is an array, and an empty file must all end in
  // the same warning.
  for (const char* text : {R"({"apiHost": "http://half)", "[1, 2]", ""}) {
    // Without this, the warning from the previous text would satisfy the check for the next.
    engine::Log::Clear();
    const auto settings = Settings::Load(
        File(text), Environment({{"TOLVANE_DOWNLOAD_PAGE", "http://env/download.html"}}));
    EXPECT_EQ(settings.apiHost, "") << text;
    EXPECT_EQ(settings.downloadPage, "http://env/download.html") << text;
    EXPECT_TRUE(engine::Log::Contains("is not a JSON object")) << text;
  }
}

TEST_F(SettingsTest, AValueOfTheWrongKindIsIgnoredWithAWarning) {
  const auto settings = Settings::Load(
      File(
          R"({"apiHost": {"nested": 1}, "webSite": "http://site", "requestTimeoutSeconds": "soon"})"),
      kEmpty);
  EXPECT_EQ(settings.apiHost, "");
  EXPECT_EQ(settings.webSite, "http://site");
  EXPECT_TRUE(engine::Log::Contains("apiHost"));
  EXPECT_FALSE(settings.RequestTimeoutValue());
  EXPECT_TRUE(engine::Log::Contains("requestTimeoutSeconds \"soon\" is not a number"));
}

TEST_F(SettingsTest, TheRequestTimeoutMustBePositive) {
  const struct {
    const char* text;
    std::optional<double> seconds;
  } cases[] = {{"12.5", 12.5},       {"0", std::nullopt},   {"-3", std::nullopt},
               {"5s", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}};
  for (const auto& c : cases) {
    const auto settings = Settings::Load({}, Environment({{"TOLVANE_REQUEST_TIMEOUT", c.text}}));
    EXPECT_EQ(settings.RequestTimeoutValue(), c.seconds) << c.text;
  }
}
