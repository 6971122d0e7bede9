/*
 * Checks how a camera turns world points into viewport and screen points and back, for both
 * projections, and how Camera::Main picks a camera. Viewport points run from 0 to 1 across the
 * view and screen points are in pixels; in both, z is the distance in front of the camera. The
 * expected numbers follow from the camera standing at z -10 and looking along +z.
 */
#include "engine/render/Camera.h"

#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Each axis is compared on its own, so a failure names the one that is off. The tolerance leaves
// room for float rounding through the matrices.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

class CameraTest : public testing_support::EngineTest {
 protected:
  Camera& MakeCamera(const char* name = "Camera", Vector3 position = {0, 0, -10}) {
    auto* object = GameObject::Create(name);
    object->GetTransform().SetPosition(position);
    return *object->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
  Camera& camera = MakeCamera();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(5);
  // The default screen is 540 by 960: the view is 10 units high and 5.625 wide.
  ExpectNear(camera.ViewportToWorldPoint({0, 0, 1}), {-2.8125f, -5, -9});
  // The z of 1 is a distance from the camera, so it lands at -10 + 1 = -9 in the world.
  ExpectNear(camera.ViewportToWorldPoint({1, 1, 1}), {2.8125f, 5, -9});
  ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {270, 480, 10});
  // The bottom right corner of the view: half of 5.625 to the right and 5 down give pixel (540,
  // 0), and the depth is 3 + 10 = 13.
  ExpectNear(camera.WorldToScreenPoint({2.8125f, -5, 3}), {540, 0, 13});
  EXPECT_FLOAT_EQ(camera.Aspect(), 0.5625f);
}

TEST_F(CameraTest, PerspectivePointsShrinkTowardsTheCentreWithDistance) {
  Camera& camera = MakeCamera();
  camera.SetFieldOfView(90);  // half height equals the distance
  ExpectNear(camera.WorldToViewportPoint({0, 10, 0}), {0.5f, 1, 10});
  // At distance 20 the half height is 20 as well, so a height of 10 is half way from the centre to
  // the top: 0.5 + 0.5 * 10 / 20 = 0.75.
  ExpectNear(camera.WorldToViewportPoint({0, 10, 10}), {0.5f, 0.75f, 20});
  ExpectNear(camera.WorldToViewportPoint({0.5625f * 10, 0, 0}), {1, 0.5f, 10});
}

TEST_F(CameraTest, PointsGoToTheScreenAndBackUnchanged) {
  struct Case {
    bool orthographic;
    Vector3 position;
    Vector3 euler;
    Vector3 world;
  };
  // The cases turn the camera about each axis in some pose, since a swapped axis or sign would not
  // show with an unturned camera.
  const Case cases[] = {
      {true, {0, 0, -10}, {0, 0, 0}, {1.5f, -2, 0}},  {true, {3, 4, -10}, {0, 0, 30}, {-1, 7, 2}},
      {false, {0, 0, -10}, {0, 0, 0}, {1.5f, -2, 0}}, {false, {0, 20, -50}, {20, 0, 0}, {2, 3, 4}},
      {false, {5, 1, 5}, {10, 225, 0}, {-3, 0, -6}},
  };
  Camera& camera = MakeCamera();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "orthographic " << c.orthographic << ", euler " << c.euler.x
                                    << " " << c.euler.y << " " << c.euler.z);
    camera.SetOrthographic(c.orthographic);
    camera.GetTransform().SetPosition(c.position);
    camera.GetTransform().SetEulerAngles(c.euler);
    const Vector3 screen = camera.WorldToScreenPoint(c.world);
    // Each case places its point in front of the camera; behind it, a perspective point has no
    // proper place on the screen.
    EXPECT_GT(screen.z, 0);
    ExpectNear(camera.ScreenToWorldPoint(screen), c.world);
    ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(c.world)), c.world);
    const Ray ray = camera.ScreenPointToRay(screen);
    // The length along the ray at which it passes closest to the point; GetPoint gives the point
    // back only if the ray really goes through it.
    const float along = Vector3::Dot(c.world - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), c.world);
  }
}

TEST_F(CameraTest, ScreenSizeSetsTheAspectUnlessItIsSet) {
  Camera& camera = MakeCamera();
  // The camera already exists here, so its aspect has to follow the current screen and not the one
  // it was made under.
  Screen::SetResolution(1000, 500);
  EXPECT_FLOAT_EQ(camera.Aspect(), 2);
  camera.SetOrthographic(true);
  // The half height is 5, so at aspect 2 the right edge lies at x 10; with the aspect set to 1
  // below it moves to 5.
  ExpectNear(camera.ViewportToWorldPoint({1, 0.5f, 10}), {10, 0, 0});
  camera.SetAspect(1);
  ExpectNear(camera.ViewportToWorldPoint({1, 0.5f, 10}), {5, 0, 0});
  camera.ResetAspect();
  EXPECT_FLOAT_EQ(camera.Aspect(), 2);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCameraElseTheFirstCamera) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& first = MakeCamera("First");
  Camera& tagged = MakeCamera("Tagged");
  EXPECT_EQ(Camera::Main(), &first);
  tagged.GetGameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), &tagged);
  // The tag alone is not enough: a disabled camera is passed over, and the choice falls back to
  // the untagged one.
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &first);
  // An inactive object takes its camera out too, and with the tagged one still disabled none is
  // left.
  first.GetGameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}
