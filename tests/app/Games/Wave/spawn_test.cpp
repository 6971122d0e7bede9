// Obstacle groups follow the player's slot, counted by truncation toward zero, and go once
// left far behind.
#include "tests/app/Games/Wave/WaveTest.h"

using namespace wave_testing;

class WaveSpawnTest : public WaveTest {
 protected:
  WaveSpawnTest() {
    Enter();
    // Held in place and untouchable, so that the test alone moves the ball.
    Player().GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    Player().GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
  }
  void MovePlayerTo(float y) {
    Player().GetTransform().SetPosition({0, y, 0});
    Frames(1);
  }
  static std::vector<float> GroupHeights() {
    std::vector<float> heights;
    for (engine::Transform* group : Spawner().GetTransform().Children()) {
      heights.push_back(group->Position().y);
    }
    return heights;
  }
};

TEST_F(WaveSpawnTest, EachChangeOfSlotSpawnsOneGroupAboveTheLast) {
  const int slot = Spawner().distanceToNext;
  ASSERT_GT(slot, 0);
  ASSERT_THAT(GroupHeights(), ::testing::ElementsAre(slot));  // the start's one group
  struct Step {
    float y;
    int spawned;  // groups in all after the move
  } steps[] = {
      {0.5f * slot, 1},   // same slot
      {1.2f * slot, 2},   // up one
      {1.9f * slot, 2},   // still slot 1
      {0.9f * slot, 3},   // dropped back below the multiple: a new slot too
      {-0.5f * slot, 3},  // truncation toward zero keeps slot 0
      {-1.1f * slot, 4},  // slot -1
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.y);
    MovePlayerTo(step.y);
    EXPECT_EQ(GroupHeights().size(), static_cast<std::size_t>(step.spawned));
  }
  const std::vector<float> heights = GroupHeights();
  for (std::size_t i = 0; i < heights.size(); ++i) {
    EXPECT_EQ(heights[i], static_cast<float>((i + 1) * slot));
  }
}

TEST_F(WaveSpawnTest, AGroupMoreThanFiftyBelowThePlayerGoesWithinASecond) {
  const float first = GroupHeights().front();
  MovePlayerTo(first + 49);
  Engine().RunSeconds(1.1);
  EXPECT_EQ(GroupHeights().front(), first);
  MovePlayerTo(first + 51);
  Engine().RunSeconds(1.1);
  EXPECT_NE(GroupHeights().front(), first);
}
