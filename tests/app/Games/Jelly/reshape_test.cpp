// Reshaping by swipe and by key, bounded by the start form and its swapped form.
#include "engine/input/KeyCode.h"
#include "tests/app/Games/Jelly/JellyTest.h"

using namespace jelly_testing;

// The fixture starts a game without walls, and each test then feeds touches or keys and compares
// the jelly's scale with its starting form. Reshaping trades width for height, and frames are a
// sixtieth of a second, which the expected amounts rely on.
class JellyReshapeTest : public JellyTest {
 protected:
  JellyReshapeTest() {
    Enter();
    StartWithoutSpawns();
  }
  // A finger dragged vertically by step pixels a frame.
  void Swipe(float step, int frames) {
    engine::Vector2 at{270, 480};
    Engine().GetInput().BeginTouch(0, at);
    // The touch rests for one frame before it moves, so the first step is measured from a known
    // position.
    Frames(1);
    for (int i = 0; i < frames; ++i) {
      at.y += step;
      Engine().GetInput().MoveTouch(0, at);
      Frames(1);
    }
    Engine().GetInput().EndTouch(0, at);
    Frames(1);
  }
};

TEST_F(JellyReshapeTest, SwipingUpMakesItTallerUntilTheSwappedShapeAndNoFurther) {
  const engine::Vector3 start = Scale();
  ASSERT_GT(start.x, start.y);
  Swipe(12, 6);
  const engine::Vector3 partway = Scale();
  EXPECT_LT(partway.x, start.x);
  EXPECT_GT(partway.y, start.y);
  // What x loses y gains: their sum stays the same all the way between the two forms.
  EXPECT_NEAR(partway.x + partway.y, start.x + start.y, 1e-4f);
  // At 0.5 per pixel per second, 12 pixels in a frame change the scale by 0.5 * 12 / 60 = 0.1. The
  // swipe runs well past the bound, and the exact comparison requires the scale to land on it
  // without overshoot.
  Swipe(12, 60);
  EXPECT_EQ(Scale(), engine::Vector3(start.y, start.x, start.z));
  Swipe(-12, 200);
  EXPECT_EQ(Scale(), start);
}

TEST_F(JellyReshapeTest, ASwipeFollowsTheFingerBySpeedPerPixelPerSecond) {
  const engine::Vector3 start = Scale();
  Swipe(-6, 1);  // 6 pixels down in one frame: wider, but the start form is the widest
  EXPECT_EQ(Scale(), start);
  Swipe(6, 1);
  // Six pixels in one frame take 0.5 * 6 / 60 = 0.05 off the width.
  EXPECT_NEAR(Scale().x, start.x - 0.5f * 6 / 60, 1e-5f);
}

TEST_F(JellyReshapeTest, TheKeysReshapeAtTheirSpeedBothWays) {
  const engine::Vector3 start = Scale();
  Engine().GetInput().PressKey(engine::KeyCode::W);
  Frames(6);
  EXPECT_NEAR(Scale().x, start.x - Shape().computerSpeed * 6 / 60, 1e-4f);
  Frames(60);
  EXPECT_EQ(Scale(), Shape().endScale);
  Engine().GetInput().ReleaseKey(engine::KeyCode::W);
  Engine().GetInput().PressKey(engine::KeyCode::S);
  Frames(60);
  EXPECT_EQ(Scale(), start);
}

TEST_F(JellyReshapeTest, PausedTimeHoldsTheShapeAndTheWalls) {
  Send(kWide, 20);
  Frames(2);
  // Press and release fall between two frames, and the press must still be noticed for the pause
  // to happen.
  Engine().GetInput().PressKey(engine::KeyCode::Escape);
  Engine().GetInput().ReleaseKey(engine::KeyCode::Escape);
  Frames(2);
  ASSERT_EQ(engine::Time::TimeScale(), 0);
  const engine::Vector3 shape = Scale();
  const float z = engine::GameObject::FindWithTag("ObstacleHolder")->GetTransform().Position().z;
  Engine().GetInput().PressKey(engine::KeyCode::W);
  Frames(30);
  EXPECT_EQ(Scale(), shape);
  EXPECT_EQ(engine::GameObject::FindWithTag("ObstacleHolder")->GetTransform().Position().z, z);
}
