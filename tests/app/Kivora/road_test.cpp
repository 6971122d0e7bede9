// A knife match on the whole road, headless, against the embedded platform: the score the
// game made is the one the platform recorded.
#include <gmock/gmock.h>

#include <sstream>

#include "launch/HeadlessRoad.h"
#include "engine/core/Log.h"

TEST(KnifeRoadTest, AKnifeMatchPlaysToTheScoreThePlatformRecorded) {
  engine::Log::Clear();
  std::ostringstream out;
  Launch::HeadlessRoadOptions options;
  options.game = "knife";
  options.playSeconds = 15;
  options.seed = 3;
  EXPECT_EQ(Launch::RunHeadlessRoad(options, out), 0) << out.str();
  EXPECT_THAT(out.str(), testing::HasSubstr("match 1: game knife, match id "));
  EXPECT_THAT(out.str(), testing::Not(testing::HasSubstr(", score 0")));
}
