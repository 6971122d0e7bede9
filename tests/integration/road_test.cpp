// The whole road of a match, headless, as the tolvane executable runs it.
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Shell/GameScenes.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "launch/HeadlessRoad.h"
#include "launch/Launcher.h"
#include "launch/MatchRoad.h"
#include "server/PlatformServer.h"

namespace {

// A development request to the platform, on an engine of its own between runs.
std::string DevRequest(const server::PlatformServer& platform, const std::string& path,
                       const std::vector<std::pair<std::string, std::string>>& fields = {}) {
  // A request makes progress only while an engine steps, so this one is stepped by hand until the
  // request is done.
  engine::Engine engine{engine::EngineOptions{}};
  engine::WebForm form;
  for (const auto& [name, value] : fields) form.AddField(name, value);
  // Without fields the request is a GET, otherwise a POST of the form.
  auto request = fields.empty() ? engine::WebRequest::Get(platform.BaseUrl() + path)
                                : engine::WebRequest::Post(platform.BaseUrl() + path, form);
  request->Send();
  // The limit is wall time. When it passes, the check below records a failure, but the function
  // still returns and the calling test goes on.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!request->IsDone() && std::chrono::steady_clock::now() < giveUp) engine.Step();
  EXPECT_EQ(request->Result(), engine::WebRequestResult::Success) << path << request->Text();
  return request->Text();
}

// A match of a game in the making, through the platform's development endpoint.
void AddTrialMatch(const server::PlatformServer& platform, const std::string& game) {
  DevRequest(platform, "/dev/matches", {{"game", game}});
}

void SetFault(const server::PlatformServer& platform, const std::string& path,
              const std::string& mode, int ms = 0) {
  // The milliseconds are sent for every mode; the callers give a value other than 0 only with
  // "delay".
  DevRequest(platform, "/dev/faults", {{"path", path}, {"mode", mode}, {"ms", std::to_string(ms)}});
}

// Counts what the platform has recorded for the path. A request it has not yet answered is not in
// the count.
std::size_t RequestsTo(const server::PlatformServer& platform, const std::string& path) {
  return nlohmann::json::parse(DevRequest(platform, "/dev/requests?path=" + path))["requests"]
      .size();
}

// Finds the last line while ignoring newlines at the end: for "a\nb\n" the end is 2 and the
// newline before it is at 1, which gives "b". When there is only one line, start is npos and the
// unsigned subtraction end - npos comes to end + 1, the length of that line.
std::string LastLine(const std::string& out) {
  const auto end = out.find_last_not_of('\n');
  const auto start = out.rfind('\n', end);
  return out.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

}  // namespace

// With no host given, the run uses the platform it embeds. The exit code shows that both matches
// were completed, and the different match ids show that the second was not a replay of the first.
TEST(HeadlessRoadTest, TwoMatchesEndInHandBacksTheEmbeddedPlatformRecorded) {
  engine::Log::Clear();
  std::ostringstream out;
  Launch::HeadlessRoadOptions options;
  options.matches = 2;
  options.playSeconds = 8;
  options.seed = 7;
  EXPECT_EQ(Launch::RunHeadlessRoad(options, out), 0) << out.str();
  EXPECT_THAT(out.str(), testing::HasSubstr("match 1: game wave, match id 42, score "));
  // A player scores once per match: the second run plays the round the first one opened.
  EXPECT_THAT(out.str(), testing::HasSubstr("match 2: game wave, match id 49, score "));
}

TEST(HeadlessRoadTest, EveryGameTheAppCarriesPlaysAMatchToItsRecordedScore) {
  // Taking the games from the app's own table means a game added there is played here without a
  // change to the test.
  for (const Shell::GameScene& game : Shell::GameScenes::All()) {
    std::ostringstream out;
    Launch::HeadlessRoadOptions options;
    options.game = game.key;
    options.playSeconds = 10;
    EXPECT_EQ(Launch::RunHeadlessRoad(options, out), 0) << out.str();
    EXPECT_THAT(out.str(), testing::HasSubstr("match 1: game " + game.key + ", match id "));
  }
}

// Runs twice on a readable bundle and twice on a broken one, comparing the two runs within each
// folder. The score must not depend on when the bundle's read finishes, nor on whether it
// succeeds.
TEST(HeadlessRoadTest, ARunStartedFromTheShellsBundleRepeatsItsScoreHoweverLongTheReadTook) {
  const auto corrupt = std::filesystem::path(testing::TempDir()) / "corrupt-assets";
  std::filesystem::create_directories(corrupt);
  // The temporary stream closes at the end of the statement, so the text is on disk before a run
  // opens the file.
  std::ofstream(corrupt / "shell.bundle") << "not an archive";
  for (const std::filesystem::path& assets :
       {std::filesystem::path(TOLVANE_BINARY_DIR) / "StreamingAssets", corrupt}) {
    SCOPED_TRACE(assets);
    Launch::HeadlessRoadOptions options;
    options.streamingAssets = assets;
    std::ostringstream first, second;
    EXPECT_EQ(Launch::RunHeadlessRoad(options, first), 0) << first.str();
    EXPECT_EQ(Launch::RunHeadlessRoad(options, second), 0) << second.str();
    // The whole output is compared, so a difference in the match id or in any message fails as
    // well as one in the score.
    EXPECT_EQ(first.str(), second.str());
  }
}

// The two ways of having no such game fail at different points. A match offered by the platform
// gets as far as the app, which has no scene for it; a match not offered is already missing on the
// portal page.
TEST(HeadlessRoadTest, AGameTheAppDoesNotCarryOrThePortalDoesNotOfferFailsTheRun) {
  struct Case {
    const char* game;
    bool offered;
    const char* failure;
  };
  const Case cases[] = {
      {"not-in-this-app", true, "this app does not carry game 'not-in-this-app'"},
      {"not-on-the-portal", false, "the portal page offered no match of game 'not-on-the-portal'"},
  };
  for (const Case& c : cases) {
    server::PlatformServer platform({});
    // The platform has to be running before a match is added or its address handed to the run,
    // since both go through its base URL.
    platform.Start();
    if (c.offered) AddTrialMatch(platform, c.game);
    std::ostringstream out;
    Launch::HeadlessRoadOptions options;
    options.apiHost = platform.BaseUrl();
    options.game = c.game;
    EXPECT_EQ(Launch::RunHeadlessRoad(options, out), 1) << out.str();
    EXPECT_THAT(out.str(), testing::HasSubstr(c.failure));
  }
}

TEST(HeadlessRoadTest, ASlowPlatformMakesTheRunSlowerWithOneLoginAndOnePortalLoadAMatch) {
  server::PlatformServer platform({});
  platform.Start();
  // Both delays are far longer than a frame, so a road that repeated its tap or reloaded the page
  // while waiting would show up in the request counts below.
  SetFault(platform, "/authAPI/v1/login", "delay", 1500);
  SetFault(platform, "/v2/index.php", "delay", 1000);
  std::ostringstream out;
  Launch::HeadlessRoadOptions options;
  options.apiHost = platform.BaseUrl();
  options.playSeconds = 5;
  EXPECT_EQ(Launch::RunHeadlessRoad(options, out), 0) << out.str();
  EXPECT_THAT(out.str(), testing::HasSubstr("match 1: game wave, match id 42, score "));
  // The count request goes to a path without a fault, so it is not held up by the delays set
  // above.
  EXPECT_EQ(RequestsTo(platform, "/authAPI/v1/login"), 1u);
  EXPECT_EQ(RequestsTo(platform, "/v2/index.php"), 2u) << "after sign-in and after the hand-back";
}

// Each way of failing must end in exit code 1 and a last line that names the endpoint and the
// cause, so that somebody reading only that line knows what happened.
TEST(HeadlessRoadTest, APlatformThatFailsTheCountryListEndsTheRunSayingWhatFailed) {
  struct Case {
    const char* mode;
    int ms;
    const char* settings;  // the settings file's text
    // The settings shorten the request timeout to half a second, so the 3000 ms delay runs into
    // it.
    const char* says;
  } cases[] = {
      {"500", 0, "{}", "500"},
      {"delay", 3000, R"({"requestTimeoutSeconds": "0.5"})", "Timeout was reached"},
      {"drop", 0, "{}", "/config/v1/getCountries"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    server::PlatformServer platform({});
    platform.Start();
    SetFault(platform, "/config/v1/getCountries", c.mode, c.ms);
    // The process id keeps test processes running side by side from overwriting each other's
    // settings.
    const auto settings = std::filesystem::temp_directory_path() /
                          ("tolvane-road-settings-" + std::to_string(getpid()) + ".json");
    std::ofstream(settings) << c.settings;
    std::ostringstream out;
    Launch::HeadlessRoadOptions options;
    options.apiHost = platform.BaseUrl();
    options.settings = settings;
    EXPECT_EQ(Launch::RunHeadlessRoad(options, out), 1) << out.str();
    const std::string last = LastLine(out.str());
    EXPECT_THAT(last, testing::StartsWith("tolvane: the app quit before the last match: "));
    EXPECT_THAT(last, testing::HasSubstr("/config/v1/getCountries"));
    EXPECT_THAT(last, testing::HasSubstr(c.says));
    std::filesystem::remove(settings);
  }
}

// A stored sign-in outlives the run together with the embedded platform that issued it.
TEST(HeadlessRoadTest, TwoRunsOnOneDataFolderBothRecordTheirScoresAndTheWindowSeesTheSignIn) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("tolvane-two-runs-" + std::to_string(getpid()));
  // Clears what an earlier process with the same id may have left, so the first run really starts
  // without a sign-in.
  std::filesystem::remove_all(folder);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    std::ostringstream out;
    Launch::HeadlessRoadOptions options;
    // Both runs share this folder, so the second one starts with the sign-in stored by the first
    // and must still get its score recorded.
    options.dataFolder = folder;
    options.playSeconds = 5;
    EXPECT_EQ(Launch::RunHeadlessRoad(options, out), 0) << out.str();
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "platform.sqlite"));
  {
    // The window's start on the same folder finds the headless run's sign-in.
    Launch::Launcher window({{}, "", folder, engine::Clock::Mode::Wall});
    window.Engine().Prefs().DeclareSecret(std::string(Shell::Keys::kToken));
    EXPECT_FALSE(engine::Prefs::GetString(Shell::Keys::kUid).empty());
    EXPECT_FALSE(engine::Prefs::GetString(Shell::Keys::kToken).empty());
  }
  // The window's launcher went out of scope with the block above, so it is gone before its folder
  // is.
  std::filesystem::remove_all(folder);
  // The keys are kept beside the data folder and not inside it, so they need a removal of their
  // own.
  std::filesystem::remove_all(folder.string() + "-keys");
}

// The road taps "Sign in with Google" again only once the screen has answered the last tap, and
// a platform that never answers fails the run within the stage's limit, saying so.
TEST(HeadlessRoadTest, ASignInThatFailsOrNeverAnswersEndsTheRunWithinTheLimitSayingSo) {
  struct Case {
    const char* path;
    const char* mode;
    int ms;
    // Bounds for the recorded logins: an immediate 500 lets the road tap again several times
    // within 3 s, while an unanswered login is not recorded and a missing country list leads to
    // none.
    std::size_t fewestLogins, mostLogins;
    const char* says;
  } cases[] = {
      {"/authAPI/v1/login", "500", 0, 2, 5, "its last answer was \"Something went wrong!\""},
      // The platform records a request once it has answered it: this one never is.
      {"/authAPI/v1/login", "delay", 60000, 0, 0,
       "it has not answered the last tap on \"Sign in with Google\""},
      {"/config/v1/getCountries", "delay", 60000, 0, 0, "its country list did not arrive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.mode);
    server::PlatformServer platform({});
    platform.Start();
    SetFault(platform, c.path, c.mode, c.ms);
    std::ostringstream out;
    Launch::HeadlessRoadOptions options;
    options.apiHost = platform.BaseUrl();
    // Three seconds is the limit that the expected message quotes, so the two have to change
    // together.
    options.platformSeconds = 3;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Launch::RunHeadlessRoad(options, out), 1) << out.str();
    // Ten seconds leaves room for starting up but is far below the 60 s delay, so passing shows
    // that the run gave up by itself instead of waiting for the answer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(LastLine(out.str()),
              std::string("tolvane: the sign-in screen did not lead to the portal within 3 s: ") +
                  c.says);
    // Asked only after the run has ended, so the count can no longer grow from further taps.
    const std::size_t logins = RequestsTo(platform, "/authAPI/v1/login");
    EXPECT_GE(logins, c.fewestLogins);
    EXPECT_LE(logins, c.mostLogins);
  }
}

// A player's match is over once the portal is back showing it: when it never comes back, the
// match does not count and the run says so.
TEST(MatchRoadTest, AMatchCountsOnlyOnceThePortalIsBackShowingIt) {
  Launch::Launcher launcher({});
  launcher.StartApp();
  // The final 3 is the limit in seconds that appears in the failure text at the end.
  Launch::MatchRoad road(launcher.Engine(), {1, 5, {}, "", 3});
  std::shared_ptr<engine::WebRequest> fault;
  while (road.Step()) {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    // Waits for the game loader to become the active scene and sets the fault once. Any earlier,
    // the portal page needed to reach the match would be dropped too; the test on fault keeps
    // later steps from sending it again.
    if (fault || !scene || scene->GetName() != Shell::Scenes::kGameLoader) continue;
    // From the game's launch on, the portal page cannot be reached.
    engine::WebForm form;
    form.AddField("path", "/v2/index.php");
    form.AddField("mode", "drop");
    // Sent on the launcher's engine, because the helper above would create a second engine while
    // this one is alive.
    fault = engine::WebRequest::Post(launcher.Settings().apiHost + "/dev/faults", form);
    // The loop below steps the engine but not the road, so the road takes no further step until
    // the platform has confirmed the fault.
    fault->Send();
    while (!fault->IsDone()) launcher.Engine().Step();
    ASSERT_EQ(fault->Result(), engine::WebRequestResult::Success);
  }
  // Without this, a road that ended before reaching the game would go on to the checks below with
  // the fault never set.
  ASSERT_TRUE(fault);
  // The match was launched, yet it must leave no summary, because the portal never showed it
  // again.
  EXPECT_TRUE(road.Summaries().empty());
  EXPECT_EQ(road.Failure(), "the portal did not come back showing match 42 within 3 s");
}
