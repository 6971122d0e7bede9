/*
 * Paints user interface quads, sprites and text through an overlay callback and reads the pixels
 * of the finished image. The renderer calls the painter during RenderToImage, after the scene, so
 * the callback is set first and whatever it captures must live until the last render. Boxes and
 * pixels count from the bottom left with y up.
 */
#include <gmock/gmock.h>

#include "engine/ui/UiPainter.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

using testing_support::Box;
using testing_support::kBlue;
using testing_support::kRed;

// Dark pixels in a screen box (pixels from the bottom-left, y up).
int DarkPixels(const Texture2D& image, int left, int bottom, int right, int top) {
  // The right and top limits are excluded, so boxes that share an edge count no pixel twice.
  int dark = 0;
  for (int y = bottom; y < top; ++y) {
    for (int x = left; x < right; ++x) {
      const Color c = testing_support::RenderTest::At(image, x, y);
      // White sums to 3, so a pixel counts as dark when it is below half of that; the faint rims
      // of smoothed glyphs on white are left out.
      if (c.r + c.g + c.b < 1.5f) ++dark;
    }
  }
  return dark;
}

}  // namespace

class OverlayTest : public testing_support::RenderTest {};

TEST_F(OverlayTest, OverlayPaintsAfterTheScene) {
  MakeCamera();
  MakeShape("Scene", kRed, {}, {10, 10}, 1000);
  GetRenderer().SetOverlayPainter(
      [](UiPainter& painter) { painter.FillQuad(Box(0, 0, 32, 64), kBlue); });
  const auto image = GetRenderer().RenderToImage();
  EXPECT_COLOR(At(*image, 10, 10), kBlue);
  EXPECT_COLOR(At(*image, 50, 10), kRed);
}

TEST_F(OverlayTest, ClipsCutWhatIsPaintedUntilPopped) {
  MakeCamera();
  GetRenderer().SetOverlayPainter([](UiPainter& painter) {
    painter.PushClip(Box(0, 0, 16, 16));
    painter.FillQuad(Box(0, 0, 64, 64), kRed);
    painter.PushClip(Box(100, 100, 120, 120));  // left open: the frame closes it
  });
  auto image = GetRenderer().RenderToImage();
  EXPECT_COLOR(At(*image, 8, 8), kRed);
  EXPECT_COLOR(At(*image, 40, 40), Color::White());

  // Neither clip of the first frame was popped. If one lasted into this frame, pixel (40, 40)
  // would stay white.
  GetRenderer().SetOverlayPainter(
      [](UiPainter& painter) { painter.FillQuad(Box(0, 0, 64, 64), kBlue); });
  image = GetRenderer().RenderToImage();
  EXPECT_COLOR(At(*image, 40, 40), kBlue);
}

TEST_F(OverlayTest, SpritesStretchOverTheQuadTintedAndCutByTheirUvRange) {
  MakeCamera();
  auto texture = std::make_shared<Texture2D>(2, 2, "Quarters");
  texture->SetPixel(0, 0, kRed);  // top-left
  texture->SetPixel(1, 0, Color::White());
  texture->SetPixel(0, 1, Color::White());
  texture->SetPixel(1, 1, Color::White());
  const auto sprite = Sprite::Create(texture, {0, 0, 2, 2});
  GetRenderer().SetOverlayPainter([&](UiPainter& painter) {
    painter.DrawSprite(Box(0, 0, 32, 32), sprite.get(), Color::White());
    // The u range 0 to 0.5 takes the left column, red over white. Times blue that is black in the
    // upper half and blue in the lower.
    painter.DrawSprite(Box(32, 32, 64, 64), sprite.get(), kBlue, {0, 0}, {0.5f, 1});
    // With a sprite the range picks a part and stretches it over the box; with none it shrinks the
    // filled part of the box, here to the lower half.
    painter.DrawSprite(Box(32, 0, 64, 32), nullptr, kRed, {0, 0}, {1, 0.5f});
  });
  const auto image = GetRenderer().RenderToImage();
  EXPECT_COLOR(At(*image, 4, 28), kRed);
  EXPECT_COLOR(At(*image, 28, 4), Color::White());
  // Only the left half of the sprite is shown, stretched over the whole quad, and tinted.
  EXPECT_COLOR(At(*image, 36, 60), Color::Black());
  EXPECT_COLOR(At(*image, 60, 60), Color::Black());
  EXPECT_COLOR(At(*image, 36, 36), kBlue);
  // No sprite: the tint fills the part asked for.
  EXPECT_COLOR(At(*image, 48, 8), kRed);
  EXPECT_COLOR(At(*image, 48, 24), Color::White());
}

TEST_F(OverlayTest, TextIsDrawnWhereItsAlignmentPutsIt) {
  // Set before rendering so that the image is 200 x 100 and the text box below covers it exactly.
  Screen::SetResolution(200, 100);
  MakeCamera();
  struct Case {
    TextAnchor alignment;
    int left, bottom, right, top;  // the box the glyphs fall in
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 60, 100, 100},
      {TextAnchor::MiddleCenter, 50, 30, 150, 70},
      {TextAnchor::LowerRight, 100, 0, 200, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    GetRenderer().SetOverlayPainter([&](UiPainter& painter) {
      TextStyle style;
      style.fontSize = 20;
      style.fontStyle = FontStyle::Bold;
      style.alignment = c.alignment;
      painter.DrawText(Box(0, 0, 200, 100), "Score 42", style);
    });
    const auto image = GetRenderer().RenderToImage();
    const int inside = DarkPixels(*image, c.left, c.bottom, c.right, c.top);
    // Rules out a pass with nothing drawn, since the equality below also holds for zero. That
    // equality means no dark pixel lies outside the expected box.
    EXPECT_GT(inside, 40);
    EXPECT_EQ(DarkPixels(*image, 0, 0, 200, 100), inside);
  }
}

TEST_F(OverlayTest, TextWithBrokenBytesOrNoRoomDrawsWithoutHarm) {
  MakeCamera();
  GetRenderer().SetOverlayPainter([](UiPainter& painter) {
    // The two bytes after "ok" are not valid UTF-8. The two boxes below have no area, so the lower
    // half of the image must stay bright.
    painter.DrawText(Box(0, 32, 64, 64), "ok \xff\xfe", {});
    painter.DrawText(Box(10, 10, 10, 10), "no room", {});
    painter.DrawSprite(Box(5, 5, 5, 30), nullptr, kRed);
  });
  const auto image = GetRenderer().RenderToImage();
  EXPECT_GT(DarkPixels(*image, 0, 32, 64, 64), 0);
  EXPECT_EQ(DarkPixels(*image, 0, 0, 64, 32), 0);
}

TEST_F(OverlayTest, AFailingOverlayIsLoggedAndTheSceneStillDrawn) {
  MakeCamera(kRed);
  // The exception must not leave RenderToImage: it ends up in the log with its message, and the
  // image still comes back.
  GetRenderer().SetOverlayPainter([](UiPainter&) { throw std::runtime_error("no canvas"); });
  EXPECT_COLOR(At(*GetRenderer().RenderToImage(), 1, 1), kRed);
  EXPECT_TRUE(Log::Contains("UI overlay painting failed: no canvas"));
}

TEST_F(OverlayTest, EachEngineHasItsOwnRenderer) {
  int painted = 0;
  GetRenderer().SetOverlayPainter([&](UiPainter&) { ++painted; });
  GetRenderer().RenderToImage();
  RestartEngine();
  // The renderer is fetched again because the restart brings a new one. It has no painter, so the
  // count stays at 1.
  GetRenderer().RenderToImage();
  EXPECT_EQ(painted, 1);
}
