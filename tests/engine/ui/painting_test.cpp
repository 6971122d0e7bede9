/*
 * Checks what the UI hands to a painter: the order of the calls, their colours, quads, texture
 * coordinates, font sizes and clip boxes. The fixture's helpers create images in a canvas and
 * record one pass of UiSystem::Paint, sometimes reduced to a single colour channel. No test runs a
 * frame first, so each expects painting to work from the objects as they stand. One test goes
 * through the renderer instead and reads back a pixel.
 */
#include <gmock/gmock.h>

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class PaintingTest : public ui_test::UiTest {
 protected:
  Image* MakeImage(const std::string& name, GameObject& parent, Color color,
                   Vector2 size = {100, 100}) {
    // Zero anchors, position and pivot put the image's bottom-left corner on its parent's, so on
    // an unscaled root canvas a default image covers (0, 0) to (100, 100).
    auto* image = MakeRect(name, parent, {0, 0}, {0, 0}, size, {0, 0}, {0, 0})
                      .GetGameObject()
                      .AddComponent<Image>();
    image->SetColor(color);
    return image;
  }
  std::vector<ui_test::RecordingPainter::Call> Paint() {
    ui_test::RecordingPainter painter;
    UiSystem::Current().Paint(painter);
    return painter.calls;
  }
  // Tests give each image its own red value as a mark, so this list reads as the order of
  // painting.
  std::vector<float> PaintedReds() {
    std::vector<float> reds;
    for (const auto& call : Paint()) reds.push_back(call.color.r);
    return reds;
  }
  std::vector<float> PaintedAlphas() {
    std::vector<float> alphas;
    for (const auto& call : Paint()) alphas.push_back(call.color.a);
    return alphas;
  }
};

}  // namespace

TEST_F(PaintingTest, CanvasesPaintBottomFirstBySortingOrderThenParentsBeforeChildren) {
  Canvas* top = MakeCanvas("Top", 1);
  Canvas* bottom = MakeCanvas("Bottom", 0);
  MakeImage("Top image", top->GetGameObject(), {0.3f, 0, 0});
  Image* parent = MakeImage("Parent", bottom->GetGameObject(), {0.1f, 0, 0});
  MakeImage("Later sibling", bottom->GetGameObject(), {0.2f, 0, 0});
  MakeImage("Child", parent->GetGameObject(), {0.15f, 0, 0});
  // Top was created first and Child last, so creation order would give another list. Each canvas
  // is walked depth first: Child comes right after its parent and before the later sibling.
  EXPECT_THAT(PaintedReds(), ElementsAre(0.1f, 0.15f, 0.2f, 0.3f));
  top->SetSortingOrder(-1);
  EXPECT_THAT(PaintedReds(), ElementsAre(0.3f, 0.1f, 0.15f, 0.2f));
}

TEST_F(PaintingTest, CanvasGroupAlphaMultipliesDownTheHierarchy) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* outer = MakeImage("Outer", canvas->GetGameObject(), {1, 1, 1, 0.8f});
  outer->GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Image* inner = MakeImage("Inner", outer->GetGameObject(), Color::White());
  auto* innerGroup = inner->GetGameObject().AddComponent<CanvasGroup>();
  innerGroup->SetAlpha(0.5f);
  // Outer is 0.8 * 0.5 = 0.4 and inner 1 * 0.5 * 0.5 = 0.25. Only group alphas pass down: had
  // outer's own 0.8 counted too, inner would be 0.2.
  EXPECT_THAT(PaintedAlphas(), ElementsAre(0.4f, 0.25f));
  // Inner now keeps just its own group's 0.5, while outer stays as it was.
  innerGroup->SetIgnoreParentGroups(true);
  EXPECT_THAT(PaintedAlphas(), ElementsAre(0.4f, 0.5f));
}

TEST_F(PaintingTest, HiddenGraphicsAreNotPainted) {
  Canvas* canvas = MakeCanvas("Canvas");
  // Each image is hidden in a different way, so a single call in the result means that one of the
  // four ways failed.
  MakeImage("Transparent", canvas->GetGameObject(), Color::Clear());
  MakeImage("Disabled", canvas->GetGameObject(), Color::White())->SetEnabled(false);
  MakeImage("Inactive", canvas->GetGameObject(), Color::White())->GetGameObject().SetActive(false);
  MakeImage("Faded", canvas->GetGameObject(), Color::White())
      ->GetGameObject()
      .AddComponent<CanvasGroup>()
      ->SetAlpha(0);
  EXPECT_TRUE(Paint().empty());
}

TEST_F(PaintingTest, FilledImageShowsThePartItsFillUncovers) {
  struct Fill {
    Image::FillMethod method;
    int origin;
    float amount;
    Vector2 quadMin, quadMax, uvMin, uvMax;
  };
  const Fill fills[] = {
      {Image::FillMethod::Horizontal, 0, 0.25f, {0, 0}, {25, 100}, {0, 0}, {0.25f, 1}},
      {Image::FillMethod::Horizontal, 1, 0.25f, {75, 0}, {100, 100}, {0.75f, 0}, {1, 1}},
      {Image::FillMethod::Vertical, 1, 0.5f, {0, 50}, {100, 100}, {0, 0.5f}, {1, 1}},
      {Image::FillMethod::Radial360, 2, 0.5f, {0, 0}, {100, 50}, {0, 0}, {1, 0.5f}},
  };
  Canvas* canvas = MakeCanvas("Canvas");
  Image* image = MakeImage("Progress", canvas->GetGameObject(), Color::White());
  image->SetType(Image::Type::Filled);
  // The same image serves every row, so method, origin and amount are all set each time. For
  // example, a quarter fill from horizontal origin 1 leaves x 75 to 100 of the 100 wide image, and
  // the texture is cut to match, u 0.75 to 1, rather than squeezed into the smaller quad.
  for (const Fill& fill : fills) {
    image->SetFillMethod(fill.method);
    image->SetFillOrigin(fill.origin);
    image->SetFillAmount(fill.amount);
    const auto calls = Paint();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].quad[0], fill.quadMin);
    EXPECT_EQ(calls[0].quad[2], fill.quadMax);
    EXPECT_EQ(calls[0].uvMin, fill.uvMin);
    EXPECT_EQ(calls[0].uvMax, fill.uvMax);
  }
  // An empty fill must give no call at all, not a quad without area.
  image->SetFillAmount(0);
  EXPECT_TRUE(Paint().empty());
}

TEST_F(PaintingTest, TextPaintsItsContentInItsColour) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* text = MakeRect("Score", canvas->GetGameObject()).GetGameObject().AddComponent<Text>();
  text->SetText("x 3");
  text->SetColor(Color::Red());
  const auto calls = Paint();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, "text");
  EXPECT_EQ(calls[0].text, "x 3");
  EXPECT_EQ(calls[0].color, Color::Red());
}

TEST_F(PaintingTest, TextGrowsAndShrinksWithTheCanvasScalerAsItsBoxDoes) {
  for (const float reference : {1080.0f, 540.0f, 270.0f}) {  // scale factors 0.5, 1 and 2
    // Starts each scale with a new engine; otherwise the canvas and text of the previous round
    // would be painted too and the count of 1 would fail.
    RestartEngine();
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->GetGameObject().AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The height keeps the screen's 9 to 16 shape, so width and height ask for the same scale
    // factor.
    scaler->SetReferenceResolution({reference, reference * 16 / 9});
    auto* text = MakeRect("Level", canvas->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {48, 48})
                     .GetGameObject()
                     .AddComponent<Text>();
    text->SetText("41");
    text->SetFontSize(24);
    const auto calls = Paint();
    ASSERT_EQ(calls.size(), 1u);
    // The screen is 540 wide: a reference of 1080 gives 0.5, so the 24 font is painted at 12 and
    // the 48 box at 24, while 270 gives 2 and so 48 and 96.
    const float factor = 540 / reference;
    EXPECT_NEAR(calls[0].fontSize, 24 * factor, 1e-3f) << reference;
    // Corners 0 and 1 are the ends of the left edge, so their distance is the painted height of
    // the box.
    EXPECT_NEAR((calls[0].quad[1] - calls[0].quad[0]).Magnitude(), 48 * factor, 1e-3f) << reference;
  }
}

TEST_F(PaintingTest, MaskClipsEverythingBelowIt) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* view = MakeImage("View", canvas->GetGameObject(), Color::White());
  view->GetGameObject().AddComponent<RectMask2D>();
  // Wider than the 100 wide view, so the row reaches beyond the clip box.
  MakeImage("Row", view->GetGameObject(), Color::White(), {300, 20});
  const auto calls = Paint();
  // The mask's own image is painted before the push and so is not clipped by it; the pop after the
  // last child ends the clipping for whatever follows.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, "sprite");
  EXPECT_EQ(calls[1].kind, "push");
  EXPECT_EQ(calls[1].quad[2], (Vector2{100, 100}));
  EXPECT_EQ(calls[2].kind, "sprite");
  EXPECT_EQ(calls[3].kind, "pop");
}

TEST_F(PaintingTest, TheRendererDrawsTheCanvasesOverTheScene) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeRect("Backdrop", canvas->GetGameObject(), {0, 0}, {1, 1}, {0, 0})
      .GetGameObject()
      .AddComponent<Image>()
      ->SetColor(Color::Red());
  const auto frame = Renderer::Current().RenderToImage();
  // Stops the test here if no image came back, because the next line dereferences it.
  ASSERT_TRUE(frame);
  // The middle of the 540 by 960 screen, which the stretched backdrop covers.
  const Color pixel = frame->GetPixel(270, 480);
  EXPECT_NEAR(pixel.r, 1, 0.01f);
  EXPECT_NEAR(pixel.g, 0, 0.01f);
}

TEST_F(PaintingTest, ANewEngineStartsWithoutTheCanvasesOfTheLastOne) {
  MakeImage("Old", MakeCanvas("Old canvas")->GetGameObject(), {0.5f, 0, 0});
  // The old canvas is deliberately not destroyed by the test; the restart alone has to drop it, or
  // 0.5 would be painted as well.
  RestartEngine();
  MakeImage("New", MakeCanvas("New canvas")->GetGameObject(), {0.7f, 0, 0});
  EXPECT_THAT(PaintedReds(), ElementsAre(0.7f));
}

TEST_F(PaintingTest, ANestedCanvasIsPaintedAsPartOfItsRootCanvas) {
  Canvas* root = MakeCanvas("Root", 0);
  Canvas* overlay = MakeCanvas("Overlay", 5);
  MakeImage("Overlay image", overlay->GetGameObject(), {0.9f, 0, 0});
  Image* panel = MakeImage("Panel", root->GetGameObject(), {0.1f, 0, 0});
  auto* nested = panel->GetGameObject().AddComponent<Canvas>();
  // Higher than the overlay's 5, so a nested canvas sorted on its own would put its images last.
  nested->SetSortingOrder(10);
  MakeImage("Inside", panel->GetGameObject(), {0.2f, 0, 0});
  MakeImage("After", root->GetGameObject(), {0.3f, 0, 0});
  EXPECT_THAT(PaintedReds(), ElementsAre(0.1f, 0.2f, 0.3f, 0.9f));
  EXPECT_EQ(Canvas::RootOf(nested->GetGameObject()), root);
  // A root canvas takes the size of the screen, but a nested one keeps the rectangle of the panel
  // it was added to.
  EXPECT_EQ(nested->GetRectTransform().GetRect().Size(), (Vector2{100, 100}));
}
