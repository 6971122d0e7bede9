// Frames on the GPU: what the depth buffer decides that painter's order could not, and how the
// mesh layer composes with the sprites sorted around it.
#include <gmock/gmock.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

using testing_support::kBlue;
using testing_support::kCentre;
using testing_support::kGreen;
using testing_support::kRed;
constexpr float kPixelsPerUnit = testing_support::RenderTest::kSize / 10.0f;

// The screen shows 10 units on 64 pixels, 6.4 per unit. The cast cuts towards zero, so both sides
// mirror each other: 1.5 gives 32 + 9 = 41 and -1.5 gives 23.
int ScreenX(float worldX) {
  return kCentre + static_cast<int>(worldX * kPixelsPerUnit);
}

}  // namespace

class GpuDepthTest : public testing_support::RenderTest {
 protected:
  // Leaves each test with a camera on black and an otherwise empty scene, or skips it before its
  // body runs.
  void SetUp() override {
    MakeCamera(Color::Black());
    // A frame with one mesh tells whether this machine can draw on the GPU at all.
    MeshRenderer& probe = MakeMesh("Probe", Mesh::Box(), kRed, {0, 0, 0});
    GetRenderer().RenderToImage();
    const bool gpu = GetRenderer().DrewOnGpu();
    // Removed at once, as the probe would otherwise stand at the origin in each test's picture.
    // The reference to it must not be used after this.
    DestroyImmediate(&probe.GetGameObject());
    if (!gpu) GTEST_SKIP() << "no GL context here; the cairo path is tested elsewhere";
  }
};

TEST_F(GpuDepthTest, IntersectingMeshesEachShowWhereTheyAreNearer) {
  MakeMesh("Wall", Mesh::Box({8, 8, 0.2f}), kRed, {0, 0, 0});
  // A slab through the wall at an angle: one half in front of it, the other behind.
  MeshRenderer& slab = MakeMesh("Slab", Mesh::Box({6, 3, 0.2f}), kBlue, {0, 0, 0}, {0, 40, 0});
  // Which side of the slab comes forward depends on the sense of rotation, so it is asked of the
  // transform and not assumed.
  const float rightZ = slab.GetTransform().TransformPoint({1, 0, 0}).z;
  const auto image = GetRenderer().RenderToImage();
  const Color left = At(*image, ScreenX(-1.5f), kCentre);
  const Color right = At(*image, ScreenX(1.5f), kCentre);
  const Color& slabSide = rightZ < 0 ? right : left;  // the camera looks along +z
  const Color& wallSide = rightZ < 0 ? left : right;
  EXPECT_GT(slabSide.b, 0.3f);
  EXPECT_NEAR(slabSide.r, 0, 0.01f);
  EXPECT_GT(wallSide.r, 0.3f);
  EXPECT_NEAR(wallSide.b, 0, 0.01f);
}

TEST_F(GpuDepthTest, AMeshBehindAnotherStaysHiddenWhateverItsSortingOrder) {
  MakeMesh("Near", Mesh::Box({4, 4, 1}), kRed, {0, 0, -2});
  // By sorting order alone the sphere would be painted last and cover the box; depth has to win
  // between meshes.
  MakeMesh("Far", Mesh::Sphere(1.5f), kBlue, {0, 0, 2}).SetSortingOrder(5);
  const Color centre = At(*GetRenderer().RenderToImage(), kCentre, kCentre);
  EXPECT_GT(centre.r, 0.3f);
  EXPECT_NEAR(centre.b, 0, 0.01f);
}

TEST_F(GpuDepthTest, TransparentMeshesBlendOverWhatIsBehindAndHideBehindWhatIsInFront) {
  MakeMesh("Opaque", Mesh::Box({4, 4, 1}), kRed, {0, 0, 0});
  // At half alpha over the red box, from x -2.5 to -0.5, so the sample at -1.5 meets both.
  MakeMesh("Glass in front", Mesh::Box({2, 2, 0.5f}), {0, 0, 1, 0.5f}, {-1.5f, 0, -2});
  MakeMesh("Glass behind", Mesh::Box({2, 2, 0.5f}), {0, 1, 0, 0.5f}, {1.5f, 0, 2});
  const auto image = GetRenderer().RenderToImage();
  const Color blended = At(*image, ScreenX(-1.5f), kCentre);
  // Half of the 0.3 asked of opaque faces elsewhere, since the glass lets half through.
  EXPECT_GT(blended.r, 0.15f);
  EXPECT_GT(blended.b, 0.15f);
  const Color hidden = At(*image, ScreenX(1.5f), kCentre);
  EXPECT_GT(hidden.r, 0.3f);
  // No green at all may come through: the opaque box is nearer than this glass.
  EXPECT_NEAR(hidden.g, 0, 0.01f);
}

TEST_F(GpuDepthTest, SpritesSortBelowOrAboveTheMeshLayer) {
  // Sorted below the meshes, which have order 0, and large enough to fill the view. Pixel (2, 2)
  // is well outside the box, which starts at about pixel 19.
  MakeShape("Backdrop", kGreen, {0, 0, 5}, {10, 10}, -1);
  MakeMesh("Box", Mesh::Box({4, 4, 4}), kRed, {0, 0, 0});
  // Straddles the right edge of the box, reaching from x 1.5 to 2.5, and is sampled at pixel 32 +
  // 12 = 44.
  MakeShape("Badge", kBlue, {2, 0, -5}, {1, 1}, 1);
  const auto image = GetRenderer().RenderToImage();
  EXPECT_COLOR(At(*image, 2, 2), kGreen);
  EXPECT_GT(At(*image, kCentre, kCentre).r, 0.3f);
  EXPECT_COLOR(At(*image, ScreenX(2), kCentre), kBlue);
}

TEST_F(GpuDepthTest, SpritesSortedAfterTheMeshesAreHiddenWhereAMeshIsInFront) {
  MakeMesh("Box", Mesh::Box({4, 4, 4}), kRed, {0, 0, 0});
  struct Case {
    const char* name;
    float z;
    bool shows;
  };
  // The box reaches from z -2 to 2. At -2 the sprite has the same depth as the front face, so
  // equal depth must count as visible.
  const Case cases[] = {
      {"behind the box", 5, false},
      {"on its front face, as a decal lies", -2, true},
      {"in front of it", -5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer& sprite = MakeShape("Splat", kBlue, {0, 0, c.z}, {2, 2}, 1);
    const Color centre = At(*GetRenderer().RenderToImage(), kCentre, kCentre);
    if (c.shows) {
      EXPECT_COLOR(centre, kBlue);
    } else {
      EXPECT_GT(centre.r, 0.3f);
      EXPECT_LT(centre.b, 0.05f);
    }
    // Each case needs a scene without the splat of the one before.
    DestroyImmediate(&sprite.GetGameObject());
  }
}

TEST_F(GpuDepthTest, AChangedMeshIsDrawnAsItIsNow) {
  auto mesh = Mesh::Box({6, 6, 1});
  MakeMesh("Box", mesh, kRed, {0, 0, 0});
  // This frame comes first so that the large geometry has been drawn once before it is replaced.
  EXPECT_GT(At(*GetRenderer().RenderToImage(), ScreenX(2.5f), kCentre).r, 0.3f);
  const auto small = Mesh::Box({2, 2, 1});
  // The same mesh object gets new geometry. The sample at 2.5 is inside the old half width of 3
  // and outside the new one of 1, so the background must show there.
  mesh->SetGeometry(small->Vertices(), small->Triangles());
  const auto image = GetRenderer().RenderToImage();
  EXPECT_COLOR(At(*image, ScreenX(2.5f), kCentre), Color::Black());
  EXPECT_GT(At(*image, kCentre, kCentre).r, 0.3f);
}
