// The GPU canvas on its own: what it keeps on the GPU between frames, and that each kind of
// drawing comes out as the cairo canvas, the reference, draws it.
#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <string>

#include "engine/render/CairoCanvas.h"
#include "engine/render/GlCanvas.h"
#include "engine/render/GlTextCache.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// The fixture here does not derive from RenderTest, so the canvas size is set on its own.
constexpr int kSize = 64;
using testing_support::Box;
using testing_support::kBlue;
using testing_support::kRed;

// Draws one whole frame on either canvas. Drawing happens in the overlay, where coordinates are
// screen pixels. Each call counts as a frame of its own, which the tests of what is kept between
// frames rely on.
std::shared_ptr<Texture2D> Draw(FrameCanvas& canvas, const std::function<void(FrameCanvas&)>& draw) {
  canvas.BeginFrame(Color::White(), CameraView{});
  canvas.BeginOverlay();
  draw(canvas);
  // The frame has to be ended before its pixels are read back.
  EXPECT_TRUE(canvas.EndFrame());
  return canvas.ToTexture();
}

Color At(const Texture2D& image, int x, int y) {
  return testing_support::RenderTest::At(image, x, y);
}

// Font size and style are fixed here so that labels in these tests differ only in text, colour,
// alignment and box.
TextStyle Style(Color color, TextAnchor alignment = TextAnchor::UpperLeft) {
  TextStyle style;
  style.fontSize = 16;
  style.fontStyle = FontStyle::Bold;
  style.alignment = alignment;
  style.color = color;
  return style;
}

}  // namespace

class GlCanvasTest : public testing_support::EngineTest {
 protected:
  // A skip in SetUp keeps the test body from running, so the tests can use gl_ without checking it
  // for null.
  void SetUp() override {
    gl_ = GlCanvas::Create(kSize, kSize);
    if (!gl_) GTEST_SKIP() << "no GL context here";
  }

  std::unique_ptr<GlCanvas> gl_;
};

TEST_F(GlCanvasTest, ATextureIsUploadedOnceAndAgainOnlyWhenItsPixelsChange) {
  const auto texture = Texture2D::Solid(2, 2, kRed);
  const auto sprite = Sprite::Create(texture, {0, 0, 2, 2});
  const auto drawSprite = [&](FrameCanvas& canvas) {
    // The box covers the lower left quarter of the canvas and the white tint leaves the colours as
    // they are, so pixel (16, 16) shows the plain texture.
    canvas.DrawSprite(Box(0, 0, 32, 32), *sprite, Color::White(), {0, 0}, {1, 1}, {});
  };
  EXPECT_COLOR(At(*Draw(*gl_, drawSprite), 16, 16), kRed);
  EXPECT_COLOR(At(*Draw(*gl_, drawSprite), 16, 16), kRed);
  EXPECT_EQ(gl_->Textures().Uploads(), 1);

  // Four pixels are written but one more upload is expected: changes are gathered until the
  // texture is next drawn.
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, kBlue);
  }
  EXPECT_COLOR(At(*Draw(*gl_, drawSprite), 16, 16), kBlue);
  EXPECT_EQ(gl_->Textures().Uploads(), 2);
}

TEST_F(GlCanvasTest, TextIsRasterisedAgainOnlyWhenWhatShapesItsGlyphsChanges) {
  const auto label = [](const char* text, Color color, float left) {
    // The captures are copies because the returned function outlives the parameters; the text
    // pointer stays valid as it points to a literal.
    return [=](FrameCanvas& canvas) {
      // The box keeps its width of 60 wherever it starts, so moving the label does not change the
      // room its glyphs are laid out in.
      canvas.DrawText(Box(left, 0, left + 60, 64), text, Style(color));
    };
  };
  Draw(*gl_, label("42", kRed, 0));
  // Another colour and place: the same glyphs, tinted and moved.
  const auto moved = Draw(*gl_, label("42", kBlue, 2));
  EXPECT_EQ(gl_->Texts().Rasterised(), 1);
  int blue = 0;
  for (int x = 0; x < kSize; ++x) {
    // The text sits at the top left, hence the upper 24 rows. Blue over white leaves red at 1
    // minus the coverage, so red below 0.5 picks pixels more than half covered and leaves out the
    // white background.
    for (int y = 40; y < kSize; ++y) blue += At(*moved, x, y).b > 0.9f && At(*moved, x, y).r < 0.5f;
  }
  // The counter alone would also be right if the kept glyphs were not drawn at all, so the pixels
  // are checked too.
  EXPECT_GT(blue, 10);

  Draw(*gl_, label("43", kBlue, 2));
  EXPECT_EQ(gl_->Texts().Rasterised(), 2);
  // A text not drawn for a frame is dropped.
  Draw(*gl_, [](FrameCanvas&) {});
  // The same label as two frames earlier; only the empty frame between them makes it cost a third
  // rasterisation.
  Draw(*gl_, label("43", kBlue, 2));
  EXPECT_EQ(gl_->Texts().Rasterised(), 3);
}

TEST_F(GlCanvasTest, TextsShareOneAtlasUntilItIsFullAndThenItStartsAfresh) {
  // A cache apart from the one inside the canvas, so its counter is not touched by drawing. It
  // still needs the GL context the fixture made. The size is small so that the fifty labels below
  // overflow it.
  GlTextCache cache(64);
  const TextStyle style = Style(kRed);
  // Texture coordinates spanning a whole texture, which a text that shares the atlas cannot have.
  const std::array<float, 4> whole{0, 0, 1, 1};
  const auto one = cache.Get("1", style, 60, 20), two = cache.Get("2", style, 60, 20);
  // Name 0 stands for no texture in GL, and the comparisons below would mean nothing with it.
  ASSERT_NE(one.texture, 0u);
  EXPECT_EQ(one.texture, two.texture);
  EXPECT_NE(one.uv, two.uv);
  EXPECT_NE(one.uv, whole);
  // Larger than the atlas: a texture of its own, whole.
  const auto wide = cache.Get("A label wider than the atlas", style, 400, 20);
  EXPECT_NE(wide.texture, one.texture);
  EXPECT_EQ(wide.uv, whole);
  cache.EndFrame();

  // Kept while drawn; then more texts than the atlas holds: the last ones get their own.
  EXPECT_EQ(cache.Get("1", style, 60, 20).uv, one.uv);
  // Taken after the text "1" was asked for again, so what is added from here on comes from the
  // loop alone.
  const int before = cache.Rasterised();
  unsigned lastTexture = 0;
  // Fifty different two-digit texts, 10 to 59, none of them asked for before, so each is
  // rasterised once whether or not it fits in the atlas.
  for (int i = 10; i < 60; ++i) lastTexture = cache.Get(std::to_string(i), style, 60, 20).texture;
  EXPECT_EQ(cache.Rasterised(), before + 50);
  EXPECT_NE(lastTexture, one.texture);
  cache.EndFrame();

  // The atlas starts afresh: what it held is rasterised into it again.
  const auto again = cache.Get("1", style, 60, 20);
  // The text "1" was in use during the frame just ended, so the one extra rasterisation comes from
  // the atlas being emptied and not from the text going unused.
  EXPECT_EQ(cache.Rasterised(), before + 51);
  // The atlas keeps its texture when it starts afresh; only its contents go.
  EXPECT_EQ(again.texture, one.texture);
}

TEST_F(GlCanvasTest, EachKindOfDrawingComesOutAsOnCairo) {
  auto checks = std::make_shared<Texture2D>(4, 4, "Checks");
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) checks->SetPixel(x, y, (x + y) % 2 ? Color::White() : kRed);
  }
  const auto sprite = Sprite::Create(checks, {0, 0, 4, 4});
  // Rows fading from red at the top to clear blue.
  auto fade = std::make_shared<Texture2D>(3, 8, "Fade");
  for (int y = 0; y < 8; ++y) {
    // Runs from 0 in the top row to 1 in the bottom row, so colour and alpha change together: row
    // 0 is opaque red and row 7 is fully clear.
    const float t = static_cast<float>(y) / 7;
    for (int x = 0; x < 3; ++x) fade->SetPixel(x, y, {1 - t, 0, t, 1 - t});
  }
  const auto gradient = Sprite::Create(fade, {0, 0, 3, 8});
  struct Case {
    const char* name;
    std::function<void(FrameCanvas&)> draw;
  };
  const Case cases[] = {
      {"translucent fill",
       [](FrameCanvas& c) { c.FillPolygon(Box(8, 8, 56, 40), {0, 0, 1, 0.5f}, false, {}); }},
      {"hexagon",
       [](FrameCanvas& c) {
         const Vector2 points[] = {{32, 8}, {52, 20}, {52, 44}, {32, 56}, {12, 44}, {12, 20}};
         c.FillPolygon(points, kRed, false, {});
       }},
      {"sprite part, tinted",
       [&](FrameCanvas& c) {
         // Takes three of the four checks each way, so one check is 64 / 3, or about 21.3 pixels,
         // and its borders fall between pixels.
         c.DrawSprite(Box(0, 0, 64, 64), *sprite, {1, 1, 1, 0.8f}, {0.25f, 0}, {1, 0.75f}, {});
       }},
      {"gradient, stretched",
       [&](FrameCanvas& c) {
         c.DrawSprite(Box(6, 2, 58, 62), *gradient, Color::White(), {0, 0}, {1, 1}, {});
       }},
      {"gradient part, tinted",
       [&](FrameCanvas& c) {
         c.DrawSprite(Box(4, 4, 60, 60), *gradient, {0.5f, 1, 1, 0.7f}, {0, 0.2f}, {1, 0.7f}, {});
       }},
      {"fills and sprites in turn, large and small",
       [&](FrameCanvas& c) {
         // Translucent fills and sprites overlap here, so the result depends on their order:
         // drawing the fills together and then the sprites would give other colours.
         c.FillPolygon(Box(0, 0, 64, 64), kBlue, false, {});
         c.DrawSprite(Box(8, 8, 56, 56), *sprite, Color::White(), {0, 0}, {1, 1}, {});
         c.FillPolygon(Box(20, 20, 30, 30), {0, 1, 0, 0.5f}, false, {});
         c.DrawSprite(Box(24, 24, 40, 40), *sprite, {1, 1, 1, 0.5f}, {0, 0}, {1, 1}, {});
         c.FillPolygon(Box(0, 0, 64, 32), {1, 1, 0, 0.4f}, false, {});
         c.DrawSprite(Box(0, 40, 64, 64), *gradient, Color::White(), {0, 0}, {1, 1}, {});
         c.FillPolygon(Box(30, 0, 34, 64), kRed, false, {});
       }},
      {"labels in one atlas",
       [](FrameCanvas& c) {
         c.DrawText(Box(0, 40, 64, 64), "Best 12", Style(kRed));
         // This strip comes between two labels that share a texture, so "x3" must still be drawn
         // after it and lie on top.
         c.FillPolygon(Box(0, 20, 64, 40), {0, 0, 1, 0.3f}, false, {});
         c.DrawText(Box(4, 20, 64, 40), "x3", Style(kBlue, TextAnchor::MiddleCenter));
         c.DrawText(Box(0, 0, 64, 20), "Go!", Style(Color::Black(), TextAnchor::LowerRight));
       }},
      {"text",
       [](FrameCanvas& c) {
         c.DrawText(Box(0, 0, 64, 64), "Tolvane 7", Style(Color::Black(), TextAnchor::MiddleCenter));
       }},
      {"nested clips",
       [](FrameCanvas& c) {
         // The two clips overlap from 20 to 40 on both axes, and the fill over the whole canvas
         // may show only there.
         c.PushClip(Box(0, 0, 40, 40));
         c.PushClip(Box(20, 20, 64, 64));
         c.FillPolygon(Box(0, 0, 64, 64), kBlue, false, {});
         c.PopClip();
         // Inside the outer clip but outside the inner one, so it shows only once the inner clip
         // is popped.
         c.FillPolygon(Box(0, 0, 10, 10), kRed, false, {});
         c.PopClip();
         // Outside both clips, so it shows only when none is left.
         c.FillPolygon(Box(54, 54, 64, 64), kRed, false, {});
       }},
  };
  // Both canvases are reused from case to case; each frame starts from a white background.
  CairoCanvas cairo(kSize, kSize);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto gpu = Draw(*gl_, c.draw);
    const auto reference = Draw(cairo, c.draw);
    // Counts pixels off by more than 2 levels in some channel; up to 64 * 64 * 5 / 100 = 204 of
    // the 4096 may be.
    int different = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x)
        different += !testing_support::SameColor(At(*gpu, x, y), At(*reference, x, y));
    }
    // Edges: cairo antialiases them, the GPU draws whole pixels.
    EXPECT_LE(different, kSize * kSize * 5 / 100);
  }
}
