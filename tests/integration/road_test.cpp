// The whole road of a match, headless, as the tolvane executable runs it.
#include <gmock/gmock.h>

#include <sstream>

#include "app/Road/HeadlessRoad.h"
#include "engine/core/Log.h"

TEST(HeadlessRoadTest, TwoMatchesEndInHandBacksTheEmbeddedPlatformRecorded) {
  engine::Log::Clear();
  std::ostringstream out;
  Road::HeadlessRoadOptions options;
  options.matches = 2;
  options.playSeconds = 8;
  options.seed = 7;
  EXPECT_EQ(Road::RunHeadlessRoad(options, out), 0) << out.str();
  EXPECT_THAT(out.str(), testing::HasSubstr("match 1: game wave, match id 42, score "));
  EXPECT_THAT(out.str(), testing::HasSubstr("match 2: game wave, match id 42, score "));
}
