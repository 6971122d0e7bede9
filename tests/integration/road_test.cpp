// The whole road of a match, headless, as the tolvane executable runs it.
#include <gmock/gmock.h>

#include <sstream>

#include "app/Shell/GameScenes.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "launch/HeadlessRoad.h"
#include "server/PlatformServer.h"

namespace {

// A match of a game in the making, through the platform's development endpoint.
bool AddTrialMatch(const server::PlatformServer& platform, const std::string& game) {
  engine::Engine engine{engine::EngineOptions{}};
  engine::WebForm form;
  form.AddField("game", game);
  auto request = engine::WebRequest::Post(platform.BaseUrl() + "/dev/matches", form);
  request->Send();
  for (int frame = 0; frame < 100000 && !request->IsDone(); ++frame) engine.Step();
  return request->Result() == engine::WebRequestResult::Success;
}

}  // namespace

TEST(HeadlessRoadTest, TwoMatchesEndInHandBacksTheEmbeddedPlatformRecorded) {
  engine::Log::Clear();
  std::ostringstream out;
  Launch::HeadlessRoadOptions options;
  options.matches = 2;
  options.playSeconds = 8;
  options.seed = 7;
  EXPECT_EQ(Launch::RunHeadlessRoad(options, out), 0) << out.str();
  EXPECT_THAT(out.str(), testing::HasSubstr("match 1: game wave, match id 42, score "));
  EXPECT_THAT(out.str(), testing::HasSubstr("match 2: game wave, match id 42, score "));
}

TEST(HeadlessRoadTest, EveryGameTheAppCarriesPlaysAMatchToItsRecordedScore) {
  for (const Shell::GameScene& game : Shell::GameScenes::All()) {
    std::ostringstream out;
    Launch::HeadlessRoadOptions options;
    options.game = game.key;
    options.playSeconds = 10;
    EXPECT_EQ(Launch::RunHeadlessRoad(options, out), 0) << out.str();
    EXPECT_THAT(out.str(), testing::HasSubstr("match 1: game " + game.key + ", match id "));
  }
}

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
    platform.Start();
    if (c.offered) {
      ASSERT_TRUE(AddTrialMatch(platform, c.game));
    }
    std::ostringstream out;
    Launch::HeadlessRoadOptions options;
    options.apiHost = platform.BaseUrl();
    options.game = c.game;
    EXPECT_EQ(Launch::RunHeadlessRoad(options, out), 1) << out.str();
    EXPECT_THAT(out.str(), testing::HasSubstr(c.failure));
  }
}
