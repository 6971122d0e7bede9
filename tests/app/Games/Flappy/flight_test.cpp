// In play: each tap kicks the bird up again, it turns nose up while rising and nose down while
// falling within its limits, and the floor slides by and wraps.
#include <cmath>
#include <vector>

#include "app/Games/Flappy/FloorMoveScript.h"
#include "tests/app/Games/Flappy/FlappyTest.h"

using namespace flappy_testing;
using Games::Flappy::FlappyYAxisTravelState;

// Flies a started run and samples the bird after each frame, then shifts the floor by hand and
// watches one frame of its slide. The fixture enters the scene in its constructor, so the flight
// tests still have to call StartRun before the bird plays. Angles and speeds are read from the
// bird's script and body, so no pictures are compared.
class FlappyFlightTest : public FlappyTest {
 protected:
  FlappyFlightTest() { Enter(); }
};

TEST_F(FlappyFlightTest, TheBirdTurnsSixDegreesAStepUpToFortyFiveAndThreeDownToMinusNinety) {
  StartRun();
  // Seeded with the starting angle; later entries are added only on a change, so frames spent at a
  // limit leave no duplicates.
  std::vector<float> angles{BirdScript().birdRotation.z};
  bool wentUp = false, wentDown = false;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    Frames(1);
    if (ActiveScene() != "flappy") break;  // handed back
    const float angle = BirdScript().birdRotation.z;
    if (angle != angles.back()) angles.push_back(angle);
    // The remainder drops whole turns: a transform reporting 330 against an angle of -30 differs
    // by 360, which counts as 0.
    EXPECT_NEAR(std::remainder(Bird().GetTransform().EulerAngles().z - angle, 360.0f), 0, 1e-3)
        << "the bird is drawn at its angle";
    const bool rising = Body().Velocity().y > 0;
    wentUp |= rising && BirdScript().flappyYAxisTravelState == FlappyYAxisTravelState::GoingUp;
    wentDown |= !rising && BirdScript().flappyYAxisTravelState == FlappyYAxisTravelState::GoingDown;
  }
  std::vector<float> expected;
  // Gives 0, 6, up to 42; the next step would be 48, so the limit makes it 45, where the second
  // loop begins.
  for (float angle = 0; angle < 45; angle += 6) expected.push_back(angle);
  for (float angle = 45; angle >= -90; angle -= 3) expected.push_back(angle);
  EXPECT_EQ(angles, expected);  // it ended on the floor, still turning while dead
  EXPECT_TRUE(wentUp);
  EXPECT_TRUE(wentDown);
}

TEST_F(FlappyFlightTest, EveryTapSetsTheUpwardSpeedAfresh) {
  StartRun();
  Frames(50);
  // The bird must already be falling, or a kick added to the old speed could pass for one that
  // replaces it.
  ASSERT_LT(Body().Velocity().y, 0);
  Input().PressKey(engine::KeyCode::Space);
  Input().ReleaseKey(engine::KeyCode::Space);
  Frames(2);
  EXPECT_EQ(Body().Velocity(), engine::Vector2(0, 3));
}

TEST_F(FlappyFlightTest, TheFloorSlidesLeftAUnitASecondAndWrapsPastMinusThreePointNine) {
  engine::Transform& floor = engine::GameObject::Find("Floor")->GetTransform();
  const float frame = 1.0f / 60;
  struct Case {
    float from, to;
  } cases[] = {
      {0, -frame},
      {-3.89f, -3.89f - frame},
      {-3.9f, -3.9f - frame},  // only below the mark
      {-3.91f, -frame},
  };
  // From -3.91 the floor restarts at 0 and still makes that frame's step, ending at -1/60.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    const engine::Vector3 before = floor.LocalPosition();
    floor.SetLocalPosition({c.from, before.y, before.z});
    Frames(1);
    EXPECT_NEAR(floor.LocalPosition().x, c.to, 1e-5);
    EXPECT_EQ(floor.LocalPosition().y, before.y);
    EXPECT_EQ(floor.LocalPosition().z, before.z);
  }
}
