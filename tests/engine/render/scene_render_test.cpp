/*
 * Renders small scenes and checks single pixels: which sprite is on top, what shapes cover,
 * textures, mesh shading, particles, and which frames get drawn and kept. The image comes from
 * RenderToImage on demand, or from the render phase of a running engine when a frame was
 * requested. The latter also goes to the frame listener and to LastFrame, which the former leaves
 * as it was.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/particles/ParticleSystem.h"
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

}  // namespace

class SceneRenderTest : public testing_support::RenderTest {};

TEST_F(SceneRenderTest, BackgroundIsTheMainCamerasColourAndBlackWithoutACamera) {
  EXPECT_COLOR(At(*GetRenderer().RenderToImage(), 3, 3), Color::Black());
  MakeCamera(kGreen);
  const auto image = GetRenderer().RenderToImage();
  EXPECT_EQ(image->Width(), kSize);
  EXPECT_COLOR(At(*image, 3, 3), kGreen);
}

TEST_F(SceneRenderTest, SortingLayerThenOrderThenDistanceDecideWhichSpriteIsOnTop) {
  struct Case {
    const char* name;
    int redLayer, redOrder;
    float redZ;
    int blueLayer, blueOrder;
    float blueZ;
    Color top;
  };
  // Each row sets layer, order and z of red, then of blue. In the tie, blue at z = 1 is nearer to
  // the camera than red at z = 2 and is painted last.
  const Case cases[] = {
      {"higher order on top", 0, 1, 0, 0, 0, 0, kRed},
      {"lower order below", 0, -1, 0, 0, 0, 0, kBlue},
      {"layer beats order", 1, -5, 0, 0, 5, 0, kRed},
      {"ties go far to near", 0, 0, 2, 0, 0, 1, kBlue},
      {"order beats distance", 0, 1, 2, 0, 0, 1, kRed},
  };
  MakeCamera();
  SpriteRenderer& red = MakeShape("Red", kRed, {});
  SpriteRenderer& blue = MakeShape("Blue", kBlue, {});
  // The same two sprites serve every case, so each pass sets all six values and nothing carries
  // over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    red.SetSortingLayer(c.redLayer);
    red.SetSortingOrder(c.redOrder);
    red.GetTransform().SetPosition({0, 0, c.redZ});
    blue.SetSortingLayer(c.blueLayer);
    blue.SetSortingOrder(c.blueOrder);
    blue.GetTransform().SetPosition({0, 0, c.blueZ});
    EXPECT_COLOR(At(*GetRenderer().RenderToImage(), kCentre, kCentre), c.top);
  }
}

TEST_F(SceneRenderTest, ShapesCoverTheirOutlineAndNothingElse) {
  MakeCamera();
  // The screen is 10 units across: 6.4 pixels a unit, the origin at pixel 32.
  MakeShape("Square", kRed, {-2.5f, 0, 0}, {2, 2});
  MakeShape("Circle", kBlue, {2.5f, 0, 0}, {2, 2}).SetShape(SpriteShape::Circle);
  MakeShape("Triangle", kGreen, {0, 2.5f, 0}, {2, 2}).SetShape(SpriteShape::Polygon, 3);
  const auto image = GetRenderer().RenderToImage();
  // The square's corner is inside; the circle's box corner is not.
  EXPECT_COLOR(At(*image, 32 - 22, 32 - 5), kRed);
  // The circle's centre is at pixel 48 (32 + 2.5 * 6.4) with a radius of 6.4. This pixel is 6 to
  // the left and 5 down, about 7.8 away: inside the box, outside the disc.
  EXPECT_COLOR(At(*image, 32 + 10, 32 - 5), Color::White());
  EXPECT_COLOR(At(*image, 32 + 16, 32), kBlue);
  // The triangle points up: its apex row is narrow, its base row wide.
  EXPECT_COLOR(At(*image, 32 - 4, 32 + 20), Color::White());
  // The triangle's middle row is 32 + 16 = 48, so the two probes are 4 pixels above and 2 below
  // it, both 4 pixels left of the axis.
  EXPECT_COLOR(At(*image, 32 - 4, 32 + 14), kGreen);
}

TEST_F(SceneRenderTest, HiddenRenderersAreNotDrawn) {
  MakeCamera();
  SpriteRenderer& disabled = MakeShape("Disabled", kRed, {});
  // Disabling the component and deactivating its object are separate switches; either one must
  // keep the sprite out of the image.
  disabled.SetEnabled(false);
  SpriteRenderer& inactive = MakeShape("Inactive", kBlue, {});
  inactive.GetGameObject().SetActive(false);
  SpriteRenderer& behind = MakeShape("Behind the camera", kGreen, {0, 0, -20});
  // Shows that the bounds moved with the object, so the white centre comes from a sprite that is
  // really elsewhere.
  EXPECT_FALSE(behind.GetBounds().Contains({0, 0, 0}));
  EXPECT_COLOR(At(*GetRenderer().RenderToImage(), kCentre, kCentre), Color::White());
}

TEST_F(SceneRenderTest, SpritesShowTheirTextureTintedAndFlipped) {
  MakeCamera();
  auto texture = std::make_shared<Texture2D>(2, 1, "Halves");
  texture->SetPixel(0, 0, kRed);
  texture->SetPixel(1, 0, Color::White());
  // Two pixels per unit: the sprite is one unit high and a unit wide per pixel.
  SpriteRenderer& renderer = MakeShape("Sprite", Color::White(), {});
  renderer.SetSprite(Sprite::Create(texture, {0, 0, 2, 1}, {0.5f, 0.5f}, 1));
  // Scaled by 4 the sprite is 8 units wide, about 51 pixels, so probes 16 pixels either side of
  // the centre fall in its two halves.
  renderer.GetTransform().SetLocalScale({4, 4, 1});

  auto image = GetRenderer().RenderToImage();
  EXPECT_COLOR(At(*image, kCentre - 16, kCentre), kRed);
  EXPECT_COLOR(At(*image, kCentre + 16, kCentre), Color::White());

  // Flipping brings the white half to the left, where the blue tint shows as blue. The red half
  // goes right, and red times blue is black.
  renderer.SetFlipX(true);
  renderer.SetColor({0, 0, 1, 1});
  image = GetRenderer().RenderToImage();
  EXPECT_COLOR(At(*image, kCentre - 16, kCentre), kBlue);
  EXPECT_COLOR(At(*image, kCentre + 16, kCentre), Color::Black());
}

TEST_F(SceneRenderTest, MeshesAreFlatShadedInTheirMaterialColourAndDrawnNearOverFar) {
  Camera& camera = MakeCamera();
  camera.SetOrthographic(false);
  MeshRenderer& box = MakeMesh("Box", Mesh::Box({4, 4, 4}), kRed, {0, 0, 0});
  auto image = GetRenderer().RenderToImage();
  // The face towards the camera is lit, but less than fully: red stays dominant and non-zero.
  const Color face = At(*image, kCentre, kCentre);
  EXPECT_GT(face.r, 0.4f);
  EXPECT_LT(face.r, 1.0f);
  EXPECT_NEAR(face.g, 0, 0.01f);

  // The sphere reaches from z = -4 to -2 and the box's front face is at -2, so the sphere is
  // nearer and must hide the face at the centre.
  MakeMesh("Sphere", Mesh::Sphere(1), kBlue, {0, 0, -3});
  image = GetRenderer().RenderToImage();
  EXPECT_GT(At(*image, kCentre, kCentre).b, 0.4f);
  EXPECT_NEAR(At(*image, kCentre, kCentre).r, 0, 0.01f);

  // The box has been drawn twice by now; the next image must still pick up the new colour.
  box.GetMaterial().SetColor(kGreen);
  image = GetRenderer().RenderToImage();
  EXPECT_GT(At(*image, 4, kCentre).g, 0.0f);  // the box's edge, beside the sphere
}

TEST_F(SceneRenderTest, LiveParticlesAreDrawnAsDiscsOfTheirColour) {
  MakeCamera();
  auto* system = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
  // Stopping and clearing leaves no particle but the one emitted by hand below, and the white
  // check before Emit confirms it.
  system->Stop();
  system->Clear();
  // Without speed the particle stays at the centre. Size 2 means a radius of 1 unit or 6.4 pixels,
  // so the probe 10 pixels right and up, about 14 away, is outside.
  system->Main().startSpeed = 0;
  system->Main().startSize = 2;
  system->Main().startColor = kRed;
  EXPECT_COLOR(At(*GetRenderer().RenderToImage(), kCentre, kCentre), Color::White());
  system->Emit(1);
  const auto image = GetRenderer().RenderToImage();
  EXPECT_COLOR(At(*image, kCentre, kCentre), kRed);
  EXPECT_COLOR(At(*image, kCentre + 10, kCentre + 10), Color::White());  // outside the disc
}

TEST_F(SceneRenderTest, RenderPhaseDrawsOnlyTheFramesAskedFor) {
  MakeCamera(kGreen);
  Renderer& renderer = GetRenderer();
  int drawn = 0;
  renderer.SetFrameListener([&](const Texture2D&) { ++drawn; });
  Frames(2);
  EXPECT_EQ(drawn, 0);
  EXPECT_EQ(renderer.LastFrame(), nullptr);

  // One request pays for one frame: of the three that follow, one is drawn. Drawing every frame
  // then adds three more, hence 4.
  renderer.RequestFrame();
  Frames(3);
  EXPECT_EQ(drawn, 1);
  ASSERT_NE(renderer.LastFrame(), nullptr);
  EXPECT_COLOR(At(*renderer.LastFrame(), 0, 0), kGreen);

  renderer.SetRenderEveryFrame(true);
  Frames(3);
  EXPECT_EQ(drawn, 4);
}

TEST_F(SceneRenderTest, TheLastFrameIsTheRenderPhasesEvenAfterAScreenshotOfAnotherScene) {
  Camera& camera = MakeCamera(kGreen);
  Renderer& renderer = GetRenderer();
  renderer.RequestFrame();
  // RequestFrame draws nothing by itself; a frame has to run before LastFrame holds the green
  // picture.
  Frames(1);
  camera.SetBackgroundColor(kBlue);
  // This image shows the new background and is handed back to the caller without replacing the
  // last frame.
  EXPECT_COLOR(At(*renderer.RenderToImage(), 0, 0), kBlue);
  ASSERT_NE(renderer.LastFrame(), nullptr);
  EXPECT_COLOR(At(*renderer.LastFrame(), 0, 0), kGreen);
}

TEST_F(SceneRenderTest, SavePngWritesTheFrameAndReportsAFolderThatIsNotThere) {
  MakeCamera(kBlue);
  const auto folder = std::filesystem::path(Application::PersistentDataPath());
  ASSERT_TRUE(GetRenderer().SavePng(folder / "frame.png"));
  // Binary mode keeps the bytes as they are on platforms that translate line ends, which would
  // spoil a PNG.
  std::ifstream file(folder / "frame.png", std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  const auto decoded = Texture2D::Decode(bytes);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->Width(), kSize);
  EXPECT_COLOR(decoded->GetPixel(5, 5), kBlue);

  // The missing folder is not created: the call returns false and leaves a log line instead of
  // throwing.
  EXPECT_FALSE(GetRenderer().SavePng(folder / "missing" / "frame.png"));
  EXPECT_TRUE(Log::Contains("Cannot write the frame to"));
}
