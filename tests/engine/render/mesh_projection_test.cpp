/*
 * Compares the matrices MeshProjection makes for a camera and a model with
 * CameraView::WorldToScreen, which serves as the reference, and checks which boxes it drops as out
 * of view. ViewOf turns a table row into a camera. The first test sends local points and a face
 * normal through both routes; the second moves a unit box about a camera at the origin.
 */
#include "engine/render/MeshProjection.h"

#include <gmock/gmock.h>

#include "engine/math/Quaternion.h"

using namespace engine;

namespace {

struct Case {
  const char* name;
  bool orthographic;
  Vector3 eye;
  Vector3 cameraEuler;
  Vector3 position;  // of the mesh
  Vector3 euler;
  Vector3 scale;
};

// A tower far down its own axis, a mirrored mesh and a flattened one among them.
const Case kCases[] = {
    {"perspective", false, {0, 0, -10}, {0, 0, 0}, {1, 2, 3}, {0, 0, 0}, {1, 1, 1}},
    {"pitched", false, {0, -480, -50}, {35, 0, 0}, {0, -470, 0}, {0, 140, 0}, {3, 1, 3}},
    {"mirrored", false, {5, 1, 5}, {10, 225, 0}, {-3, 0, -6}, {20, 0, 30}, {-1, 2, 1}},
    {"flat", true, {0, 0, -10}, {0, 0, 15}, {1, -1, 2}, {90, 0, 0}, {4, 0.01f, 4}},
    {"orthographic", true, {3, 900, -20}, {0, 30, 0}, {2, 905, 1}, {0, 45, 10}, {2, 2, 2}},
};

// Reads the eye, the camera angles and the projection kind of a case, not its mesh fields. The
// aspect 0.5625 is 540 / 960, so pixels are square; nearClip keeps its default.
CameraView ViewOf(const Case& c) {
  const Quaternion rotation = Quaternion::Euler(c.cameraEuler);
  CameraView view;
  view.position = c.eye;
  view.right = rotation * Vector3::Right();
  view.up = rotation * Vector3::Up();
  view.forward = rotation * Vector3::Forward();
  view.orthographic = c.orthographic;
  view.tanHalfFieldOfView = 0.5f;
  view.aspect = 0.5625f;
  view.pixelWidth = 540;
  view.pixelHeight = 960;
  view.farClip = 2000;
  return view;
}

}  // namespace

TEST(MeshProjectionTest, LocalPointsLandWhereTheCameraPutsTheirWorldPoints) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const CameraView view = ViewOf(c);
    const Quaternion rotation = Quaternion::Euler(c.euler);
    const Vector3 x = rotation * Vector3{c.scale.x, 0, 0}, y = rotation * Vector3{0, c.scale.y, 0},
                  z = rotation * Vector3{0, 0, c.scale.z};
    // Twelve floats column by column: the turned and scaled x, y and z axes, then the position.
    // The fourth row is implied.
    const std::array<float, 12> model{x.x, x.y, x.z, y.x, y.y, y.z,
                                      z.x, z.y, z.z, c.position.x, c.position.y, c.position.z};
    // The same mapping worked out without the array, so that a wrong reading of its layout shows
    // up as a difference.
    const auto world = [&](Vector3 p) { return c.position + x * p.x + y * p.y + z * p.z; };
    const MeshProjection::Maps maps = MeshProjection(view).For(model);

    for (const Vector3 local : {Vector3{0, 0, 0}, Vector3{1, -2, 0.5f}, Vector3{-3, 1, 2}}) {
      const auto& m = maps.clip;
      float clip[4];
      // The clip matrix is stored by columns too, and the point's fourth coordinate is 1, so m[12
      // + row] is added as it is.
      for (int row = 0; row < 4; ++row)
        clip[row] = m[row] * local.x + m[4 + row] * local.y + m[8 + row] * local.z + m[12 + row];
      const Vector3 expected = view.WorldToScreen(world(local));
      // Rows top-down: device y runs the other way from the screen's.
      EXPECT_NEAR((clip[0] / clip[3] + 1) / 2 * 540, expected.x, 0.01f);
      EXPECT_NEAR((1 - clip[1] / clip[3]) / 2 * 960, expected.y, 0.01f);
      // Depth d maps to -1 at the near side and 1 at the far side in both formulas. In perspective
      // d = n gives (n - f) / (f - n) = -1.
      const float n = view.nearClip, f = view.farClip, d = expected.z;
      const float deviceZ = c.orthographic ? 2 * (d - n) / (f - n) - 1
                                           : (d * (f + n) - 2 * f * n) / ((f - n) * d);
      EXPECT_NEAR(clip[2] / clip[3], deviceZ, 1e-5f);
    }

    // A face's normal from its local winding comes out along its world winding's normal.
    const Vector3 a{0, 0, 0}, b{1, 0.5f, 0}, e{0.2f, 1, 0.3f};
    const Vector3 local = Vector3::Cross(b - a, e - a);
    const auto& n = maps.normals;
    // Cross products follow the cofactors of the model matrix. A plain inverse transpose would
    // point the other way for the mirrored case, whose determinant is negative, and the dot
    // product would be -1.
    const Vector3 mapped{n[0] * local.x + n[3] * local.y + n[6] * local.z,
                         n[1] * local.x + n[4] * local.y + n[7] * local.z,
                         n[2] * local.x + n[5] * local.y + n[8] * local.z};
    const Vector3 expected = Vector3::Cross(world(b) - world(a), world(e) - world(a));
    EXPECT_NEAR(Vector3::Dot(mapped.Normalized(), expected.Normalized()), 1, 1e-5f);
  }
}

TEST(MeshProjectionTest, ABoxMissesTheViewOnlyWhenNothingOfItCanShow) {
  struct Place {
    const char* name;
    bool orthographic;
    Vector3 at;  // the unit box's centre; the camera looks down +z from the origin
    bool misses;
  };
  // The view is 0.5 * depth high each way of the axis and 0.5625 times that across.
  const Place places[] = {
      {"ahead", false, {0, 0, 10}, false},
      {"around the eye", false, {0, 0, 0}, false},
      {"behind", false, {0, 0, -5}, true},
      {"over the top", false, {0, 6, 10}, true},
      {"across the top edge", false, {0, 5.4f, 10}, false},
      {"left", false, {-4, 0, 10}, true},
      {"beyond the far side", false, {0, 0, 2001}, true},
      {"across the near side", false, {0, 0, 0.2f}, false},
      {"flat, right", true, {3.4f, 0, 10}, true},
      {"flat, across the right edge", true, {3, 0, 10}, false},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    Case c{place.name, place.orthographic, {}, {}, place.at, {}, {1, 1, 1}};
    CameraView view = ViewOf(c);
    // Half the height, so the half width is 5 * 0.5625 = 2.8125: a box at x = 3.4 starts at 2.9
    // and misses, one at 3 starts at 2.5 and shows.
    view.orthographicSize = 5;
    const std::array<float, 12> model{1, 0, 0, 0, 1, 0, 0, 0, 1, place.at.x, place.at.y, place.at.z};
    const Bounds unit({0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(MeshProjection::Misses(MeshProjection(view).For(model), unit), place.misses);
  }
}
