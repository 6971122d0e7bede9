// Taps throw the readied knife; it cuts every fruit in its path, whose halves fly into the
// blender; the pools serve the whole match without making anything new.
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "app/Autoplay/KnifeAutoplay.h"
#include "tests/app/Kivora/KnifeTest.h"

using namespace knife_testing;

// Drives the knife scene through taps, focus changes and the autoplay driver, and checks what one
// throw sets off: fruits cut, points announced, halves dropped and juice blocks filled.
// Configurations with a single still holder make the path of a throw predictable, while the last
// test plays the shipped sets to watch the object count. RunToFirstKnife has to come before a tap
// that is meant to throw.
class KnifeControlsTest : public KnifeTest {};

TEST_F(KnifeControlsTest, OnlyTapsBelowTheTopTenthThrow) {
  struct Case {
    float height;
    bool throws;
  } cases[] = {{0.95f, false}, {0.91f, false}, {0.5f, true}, {0.05f, true}};
  // Shares count from the bottom of a 960-high screen: 0.91 lands at 873.6, inside the top tenth
  // that begins at 864. Each case gets a new engine, since a thrown knife would affect the next
  // one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    RestartEngine();
    Enter(Config("[" + StillSet("Rectangle") + "]"));
    RunToFirstKnife();
    TapAt(c.height);
    Frames(2);
    EXPECT_EQ(!Controls().IsKnifeReady(), c.throws);
  }
}

TEST_F(KnifeControlsTest, AThrowCutsEveryFruitInItsPathAndTheHalvesFillTheBlender) {
  Enter(Config("[" + StillSet("Circle") + "]"));
  RunToFirstKnife();
  std::vector<std::pair<int, engine::Vector2>> earned;
  // The listener holds a reference to the local vector and the event outlives this test, so it is
  // removed as soon as the throw is over.
  auto token = KV_GameManager::OnDisplayEarnedScore.Add(
      [&](int points, engine::Vector2 at) { earned.emplace_back(points, at); });
  Throw();
  KV_GameManager::OnDisplayEarnedScore.Remove(token);
  ASSERT_EQ(earned.size(), 2u) << "the fruit at the bottom of the holder, then the one on top";
  EXPECT_EQ(earned[0].first, 10);
  // The second fruit cut by the same knife earns twice the ScoreValue of 10.
  EXPECT_EQ(earned[1].first, 20);
  EXPECT_LT(earned[0].second.y, earned[1].second.y);
  EXPECT_EQ(ShownFruits().size(), 6u);
  EXPECT_EQ(Manager().Lives(), 3);
  Engine().RunSeconds(1);
  // Two cut fruits fill blocks 0 and 1, and the index points at block 2, the next to fill, which
  // is still flat.
  EXPECT_EQ(Level().GetBlender()._juiceBlockIndex, 2);
  const auto& blocks = Level().GetBlender()._juiceBlocks;
  EXPECT_FLOAT_EQ(blocks[1]->GetTransform().LocalScale().y, 1);
  EXPECT_FLOAT_EQ(blocks[2]->GetTransform().LocalScale().y, 0);
  for (const KV_Fruit* fruit : engine::FindObjectsOfType<KV_Fruit>()) {
    if (fruit->IsCuttable()) continue;
    for (int half = 0; half < 2; ++half) {
      EXPECT_FALSE(fruit->GetTransform().GetChild(half)->GetGameObject().ActiveSelf())
          << "the halves have dropped into the blender";
    }
  }
}

TEST_F(KnifeControlsTest, LosingFocusPausesTheGameAndRegainingItKeepsItPaused) {
  Enter(Config("[" + StillSet("Circle") + "]"));
  RunToFirstKnife();
  Engine().SetFocused(false);
  Frames(2);
  EXPECT_TRUE(Manager().IsGamePaused);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  Engine().SetFocused(true);
  Frames(2);
  EXPECT_TRUE(Manager().IsGamePaused);
  // Focus is back but the pause holds, so this tap must leave the knife in hand.
  TapAt(0.5f);
  Frames(2);
  EXPECT_TRUE(Controls().IsKnifeReady());
}

TEST_F(KnifeControlsTest, AWholeMatchMakesNoObjectAfterTheStart) {
  Enter();
  const auto count = [] {
    int objects = 0;
    engine::World::Current().ForEachObject([&](engine::GameObject&) { ++objects; });
    return objects;
  };
  RunToFirstKnife();
  const int atStart = count();
  Autoplay::KnifeAutoplay driver(Input());
  int most = atStart;
  for (int frame = 0; frame < 60 * 25; ++frame) {
    driver.Step();
    Engine().Step();
    // The peak is kept because an object made and destroyed again between two looks at the end
    // would not show in a final count.
    most = std::max(most, count());
  }
  // The count only means something while the match is still running, as leaving the scene would
  // take its objects away.
  ASSERT_EQ(ActiveScene(), "knife");
  EXPECT_GE(Manager().CurrentLevel(), 3) << "sets were cleared on the way";
  EXPECT_EQ(most, atStart);
}
