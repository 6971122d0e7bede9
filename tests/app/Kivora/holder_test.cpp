// Holders by shape name, their eased turns from the set's list, and the random turns of a set
// without one.
#include <cmath>
#include <set>

#include "app/Kivora/Gameplay/RotationDetails.h"
#include "tests/app/Kivora/KnifeTest.h"

using namespace knife_testing;
using Kivora::Gameplay::HolderEase;
using Kivora::Gameplay::ParseHolderEase;
using Kivora::Gameplay::RotationDetails;

// Gives the holder tests one reading, the turn of whichever holder the level shows now. The tests
// name shapes in the config and then compare angles or drawn indices.
class KnifeHolderTest : public KnifeTest {
 protected:
  // The holder is fetched on each call, so the reading follows a change of set. A caller comparing
  // angles folds them first, since a turn may be read a full circle off.
  float HolderAngle() { return Level().CurrentHolder()->GetTransform().EulerAngles().z; }
};

TEST_F(KnifeHolderTest, ShapesPickTheirHoldersExactlyAndAnyOtherNameAtRandom) {
  Enter(Config("[" + StillSet("Circle") + "]"));
  EXPECT_EQ(Level().GetFruitHolderIndex("Circle"), 0);
  EXPECT_EQ(Level().GetFruitHolderIndex("Star"), 7);
  EXPECT_EQ(Level().GetFruitHolderIndex("Arrow"), 8);
  std::set<int> drawn;
  // Lower-case "star" matches no shape, so each call draws. If the nine holders are equally
  // likely, the chance that 200 draws miss one is below one in a hundred million.
  for (int i = 0; i < 200; ++i) drawn.insert(Level().GetFruitHolderIndex("star"));
  EXPECT_EQ(drawn.size(), 9u);
}

TEST(KnifeRotationTest, EachEaseFollowsItsCurveAndAnUnknownOneStandsAtZero) {
  struct Case {
    HolderEase ease;
    // Share of the way from start to target after a quarter of the time. SmoothStep gives 3/16 -
    // 2/64 = 0.15625, and SmootherStep gives 10/64 - 15/256 + 6/1024 = 0.103515625.
    float atQuarter;
  } cases[] = {{HolderEase::Out, std::sin(0.25f * 3.14159265f / 2)},
               {HolderEase::SmoothStep, 0.15625f},
               {HolderEase::SmootherStep, 0.103515625f},
               {HolderEase::Linear, 0.25f},
               {HolderEase::Random, 0}};
  for (const Case& c : cases) {
    RotationDetails turn;
    turn.StartRotation({0, 0, 100}, {0, 0, 200}, 1, c.ease);
    // Random has no curve, and its angle is plain 0 rather than the start angle of 100. SmoothStep
    // is expected at 100 + 15.625 = 115.625.
    const float expected = c.ease == HolderEase::Random ? 0 : 100 + 100 * c.atQuarter;
    EXPECT_NEAR(turn.AnglesAt(0.25f).z, expected, 1e-3) << static_cast<int>(c.ease);
  }
  EXPECT_EQ(ParseHolderEase("SmootherStep"), HolderEase::SmootherStep);
  // A number is read as the position of the ease, while names must match in case. A number beyond
  // the eases yields no value.
  EXPECT_EQ(ParseHolderEase("2"), HolderEase::SmootherStep);
  EXPECT_EQ(ParseHolderEase("smoothstep"), std::nullopt);
  EXPECT_EQ(ParseHolderEase("7"), std::nullopt);
}

TEST_F(KnifeHolderTest, TheTurnListRepeatsEachTurnStartingWhereTheLastEnded) {
  Enter(Config(R"([{"Rotation": [90, -45], "Duration": 1, "RotationStyle": "Linear",
                    "Shape": "Square"}])"));
  RunToFirstKnife();
  // Each call runs on from the last one, so the three readings fall 0.5, 1.1 and 2.1 seconds after
  // the first knife. The remainder folds the angle into -180 to 180.
  const auto angleAfter = [&](double seconds) {
    Engine().RunSeconds(seconds);
    return std::remainder(HolderAngle(), 360.0f);
  };
  const float first = angleAfter(0.5);
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 90);
  // The margin of 6 degrees is about 0.07 s of the faster turn, which absorbs frame steps.
  EXPECT_NEAR(angleAfter(0.6), 90 - 45 * 0.1f, 6) << "turning back by 45";
  // The list has wrapped to its first turn, which starts from 45. Had it started again from zero,
  // the reading would be near 9.
  EXPECT_NEAR(angleAfter(1.0), 45 + 90 * 0.05f, 6) << "and on by 90 again";
}

TEST_F(KnifeHolderTest, ASetWithoutDataTurnsARandomHolderByHalfOrWholeTurns) {
  Enter(Config("[null]"));
  RunToFirstKnife();
  const KV_FruitHolder& holder = *Level().CurrentHolder();
  EXPECT_TRUE(holder.IsRandomRotation());
  const auto& turn = holder.Rotation();
  // A random turn may go either way, so only its size is compared.
  const float size = std::abs(turn._targetAngle.z - turn._startAngle.z);
  EXPECT_TRUE(size == 180 || size == 360 || size == 720) << size;
  EXPECT_GE(turn._duration, 1);
  EXPECT_LE(turn._duration, 6);
  EXPECT_NE(turn._easeType, HolderEase::Linear);
}
