/*
 * Starts the shell app on a restarted engine and checks what the start leaves behind. One test
 * hands in settings as text and reads back the timeout, the reachability and the log; the other
 * puts a bundle into the streaming assets folder first and watches which scenes become active.
 * Both loop over their cases inside one test, so each pass restarts the engine and clears the log
 * before it sets anything up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "engine/app/Application.h"
#include "engine/net/WebRequests.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "services/settings/Settings.h"
#include "tests/support/EngineTest.h"

class AppStartTest : public testing_support::EngineTest {};

TEST_F(AppStartTest, AppliesTheTimeoutAndReachabilitySettings) {
  struct Case {
    // "2.5" is taken as 2.5, while "soon", "-1" and "5s" give 30 and a warning: a number with
    // letters after it is not read as 5.
    const char* timeout;
    const char* network;
    double expectedTimeout;
    engine::NetworkReachability expectedReachability;
    bool warns;
  } cases[] = {
      {"2.5", "none", 2.5, engine::NetworkReachability::NotReachable, false},
      {"soon", "lan", 30, engine::NetworkReachability::ReachableViaLocalAreaNetwork, true},
      {"-1", "carrier", 30, engine::NetworkReachability::ReachableViaCarrierDataNetwork, true},
      {"5s", "none", 30, engine::NetworkReachability::NotReachable, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeout);
    RestartEngine();
    // A warning left from an earlier case would satisfy this case's check whatever it logged
    // itself.
    engine::Log::Clear();
    services::Settings settings;
    settings.requestTimeoutSeconds = c.timeout;
    settings.networkReachability = c.network;
    Shell::App::Start(settings);
    EXPECT_DOUBLE_EQ(engine::WebRequests::Current().DefaultTimeout(), c.expectedTimeout);
    EXPECT_EQ(engine::Application::InternetReachability(), c.expectedReachability);
    EXPECT_EQ(engine::Log::Contains("Settings: requestTimeoutSeconds"), c.warns);
  }
}

TEST_F(AppStartTest, AShippedShellBundleOpensTheSignInAndOneThatCannotIsLoggedAndPassedBy) {
  namespace fs = std::filesystem;
  for (const bool corrupt : {false, true}) {
    SCOPED_TRACE(corrupt ? "corrupt bundle" : "the build's bundle");
    RestartEngine();
    engine::Log::Clear();
    const fs::path assets = engine::Application::StreamingAssetsPath();
    fs::create_directories(assets);
    if (corrupt) {
      // The first four bytes are the signature of a zip entry, so the file begins like an archive
      // and fails only on what follows.
      std::ofstream(assets / "shell.bundle") << "PK\3\4 not an archive";
    } else {
      fs::copy_file(fs::path(TOLVANE_BUNDLE_DIR) / "shell.bundle", assets / "shell.bundle");
    }
    Shell::App::Start({});
    // The name is kept as a bare pointer, so it must outlive the wait, as the string literals
    // below do.
    const auto active = [](const char* name) {
      return [name] { return engine::SceneManager::GetActiveScene()->GetName() == name; };
    };
    ASSERT_TRUE(StepUntil(active("Start")));
    // Login must come up with the corrupt bundle too; only the log line tells the two cases apart.
    EXPECT_TRUE(StepUntil(active("Login")));
    EXPECT_EQ(engine::Log::Contains("Failed to load Scene from AssetBundle!, error: "), corrupt);
  }
}
