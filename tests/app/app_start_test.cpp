#include <gtest/gtest.h>

#include "app/App.h"
#include "engine/app/Application.h"
#include "engine/net/WebRequests.h"
#include "services/settings/Settings.h"
#include "tests/support/EngineTest.h"

class AppStartTest : public testing_support::EngineTest {};

TEST_F(AppStartTest, AppliesTheTimeoutAndReachabilitySettings) {
  struct Case {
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
