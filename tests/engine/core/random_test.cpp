/*
 * Checks what the random helpers promise and not particular numbers: repeatable sequences, bounds,
 * and the form of a Guid.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

using engine::Guid;
using engine::RandomGenerator;

TEST(RandomTest, SameSeedGivesTheSameSequence) {
  RandomGenerator a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const auto va = a.NextUInt();
    EXPECT_EQ(va, b.NextUInt());
    // Two seeds may agree on a single draw by chance, so one difference in 100 is enough.
    differs |= va != c.NextUInt();
  }
  EXPECT_TRUE(differs);
}

TEST(RandomTest, RangesKeepTheirBounds) {
  RandomGenerator random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = random.Range(3, 6);
    ASSERT_GE(value, 3);
    ASSERT_LT(value, 6) << "the upper bound of an int range is exclusive";
    seen.insert(value);
    const float f = random.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
    ASSERT_LE(random.InsideUnitSphere().SqrMagnitude(), 1.0f);
  }
  // With 2000 draws over three values, a missing one means a fault in the range.
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
  EXPECT_EQ(random.Range(5, 5), 5);
  // An empty or reversed range gives its first argument.
  EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomTest, GuidsAreVersionFourAndUnique) {
  std::set<std::string> ids;
  for (int i = 0; i < 100; ++i) {
    const std::string id = Guid::NewGuid().ToString();
    ASSERT_EQ(id.size(), 36u);
    // Eight digits, a dash, four digits and a dash come first, so index 14 is the version digit.
    EXPECT_EQ(id[14], '4');
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 100u);
}
