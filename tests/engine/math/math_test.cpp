/*
 * Checks the conventions of the math helpers: clamping, rounding, rotation order, hue and damping.
 * Angles are in degrees, colour parts run from 0 to 1, and computed floats are mostly compared
 * within a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

using namespace engine;

TEST(MathTest, LerpClampsItsParameter) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1), 0);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 2, 2}, 2), Vector3(2, 2, 2));
  // Zero counts as positive.
  EXPECT_FLOAT_EQ(Mathf::Sign(0), 1);
  EXPECT_FLOAT_EQ(Mathf::Round(2.5f), 2) << "halves round to even";
}

TEST(MathTest, EulerAnglesRoundTripInZThenXThenYOrder) {
  const Vector3 cases[] = {{10, 20, 30}, {0, 0, 270}, {45, 0, 0}, {350, 190, 5}};
  for (Vector3 euler : cases) {
    const Vector3 back = Quaternion::Euler(euler).EulerAngles();
    const Quaternion again = Quaternion::Euler(back);
    // Different Euler angles can describe one rotation, so the rotations are compared and not the
    // angles.
    EXPECT_LT(Quaternion::Angle(again, Quaternion::Euler(euler)), 0.01f);
    // Angles come back from 0 up to 360: an x of 350 must not return as -10.
    EXPECT_GE(back.x, 0);
    EXPECT_LT(back.y, 360);
  }
  EXPECT_NEAR(Quaternion::Euler(0, 0, 90).EulerAngles().z, 90, 1e-3);
  const Vector3 right = Quaternion::Euler(0, 0, 90) * Vector3::Right();
  EXPECT_NEAR(right.y, 1, 1e-5);
  // z is applied first, y last.
  const Vector3 turned = Quaternion::Euler(0, 90, 90) * Vector3::Right();
  // The z turn takes right to up, and the y turn leaves up alone. In the other order y would end
  // at 0.
  EXPECT_NEAR(turned.y, 1, 1e-5);
}

TEST(MathTest, HsvConvertsToRgbAndBackAndHueWraps) {
  struct Case {
    float h, s, v;
    Color rgb;
  } cases[] = {{0, 1, 1, Color::Red()},
               {1.0f / 3, 1, 1, Color::Green()},
               {2.0f / 3, 1, 1, Color::Blue()},
               {1, 1, 1, Color::Red()},
               {0.5f, 0, 0.5f, {0.5f, 0.5f, 0.5f}}};
  // Hue 1 is a full turn and gives red again; with saturation 0 the hue plays no part and the
  // result is grey.
  for (const Case& c : cases) {
    const Color rgb = Color::HSVToRGB(c.h, c.s, c.v);
    EXPECT_NEAR(rgb.r, c.rgb.r, 1e-5);
    EXPECT_NEAR(rgb.g, c.rgb.g, 1e-5);
    EXPECT_NEAR(rgb.b, c.rgb.b, 1e-5);
  }
  float h, s, v;
  Color::RGBToHSV({0, 0.5f, 1}, h, s, v);
  const Color back = Color::HSVToRGB(h, s, v);
  EXPECT_NEAR(back.g, 0.5f, 1e-5);
}

TEST(MathTest, SmoothDampAndMoveTowardsReachTheTargetWithoutOvershoot) {
  float position = 0, velocity = 0;
  for (int i = 0; i < 600; ++i) {
    // The velocity is passed by reference and carries over from step to step. 600 steps of 1/60 s
    // make 10 s, far more than the smooth time of 0.3 s.
    position = Mathf::SmoothDamp(position, 10, velocity, 0.3f, 1.0f / 60);
    ASSERT_LE(position, 10.0f);
  }
  EXPECT_NEAR(position, 10, 1e-3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 10, 0}, 4), Vector3(0, 4, 0));
  // The short way from 350 to 10 crosses 360: +20, not -340.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
}
