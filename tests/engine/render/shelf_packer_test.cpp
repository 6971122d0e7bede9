#include "engine/render/ShelfPacker.h"

#include <gmock/gmock.h>

#include <vector>

using namespace engine;

namespace {

struct Placed {
  int x, y, width, height;
  bool Overlaps(const Placed& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
};

}  // namespace

TEST(ShelfPackerTest, RectanglesGoSideBySideWithoutOverlapUntilNoneFits) {
  ShelfPacker packer(100, 60);
  struct Ask {
    int width, height;
    bool fits;
  };
  const Ask asks[] = {
      {60, 20, true},  {40, 20, true},  // one full shelf
      {30, 16, true},                   // too wide for the first: a second shelf
      {50, 10, true},                   // too short for a 16 shelf: a third
      {70, 16, true},                   // beside the 30 on the second
      {10, 16, false},                  // the last 14 rows hold no shelf of 16
      {101, 1, false},                  // wider than the whole
      {20, 2, true},                    // too short for any shelf: a new one below
      {0, 5, false},
  };
  std::vector<Placed> placed;
  for (const Ask& ask : asks) {
    SCOPED_TRACE(testing::Message() << ask.width << "x" << ask.height);
    const auto spot = packer.Place(ask.width, ask.height);
    ASSERT_EQ(spot.has_value(), ask.fits);
    if (!spot) continue;
    const Placed now{spot->x, spot->y, ask.width, ask.height};
    EXPECT_GE(now.x, 0);
    EXPECT_LE(now.x + now.width, 100);
    EXPECT_LE(now.y + now.height, 60);
    for (const Placed& before : placed) EXPECT_FALSE(now.Overlaps(before));
    placed.push_back(now);
  }

  packer.Clear();
  const auto again = packer.Place(100, 60);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->x, 0);
  EXPECT_EQ(again->y, 0);
}
