/*
 * Checks where rectangles land on a 540 by 960 screen, given their anchors, pivot, size delta and
 * anchored position, and what later changes do to them. The table of placements feeds one
 * parameterised test, which builds a canvas, perhaps a scaler and a panel, then the element, and
 * compares two opposite corners with hand-computed pixels. The remaining tests change one thing on
 * a live rectangle, such as its position, parent, size or rotation, and read back its corners or
 * anchored values. Corners are in screen pixels, while sizes and anchored positions are in canvas
 * units; the two differ only where a scaler is added.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

// One row of the table: the inputs to a rectangle and the corners they must give. The rows are
// positional initialisers, so a field added or moved here shifts the meaning of the values in the
// table.
struct Placement {
  const char* name;
  // Anchors are fractions of the parent, and sizeDelta is added to the span between them. With
  // anchors 0 to 1 on a 540 wide screen, a delta of -20 gives a width of 520, which a centred
  // pivot places from x 10 to 530. With both anchors at one point the span is 0 and sizeDelta is
  // the size itself.
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  // The panel spans x 270 to 470 and y 380 to 580, so a child anchored to its top right corner
  // with the pivot there and a size of 50 covers 420 to 470 by 530 to 580.
  bool nested;           // under a 200 by 200 panel centred 100 px right of the screen centre
  // A reference width of 1080 on the 540 wide screen gives a scale of 0.5: an element 200 units
  // wide, placed 100 units from the left, covers pixels 50 to 150.
  float referenceWidth;  // 0: no scaler; else scale with screen size, matching the width
  // These are pixels even in the scaled rows, where the inputs above are canvas units. A margin of
  // 50 units on each side is expected as 25 pixels.
  Vector2 bottomLeft, topRight;  // expected screen corners
};

// Joins the UI fixture, which supplies MakeCanvas, MakeRect and Corner, to the table's rows. The
// table names this class, so the suite name has to stay the same in both places.
class RectPlacementTest : public ui_test::UiTest, public testing::WithParamInterface<Placement> {};

}  // namespace

// A 540 by 960 screen.
INSTANTIATE_TEST_SUITE_P(Cases, RectPlacementTest,
                         testing::Values(Placement{"CentredDefault",
                                                   {.5f, .5f},
                                                   {.5f, .5f},
                                                   {.5f, .5f},
                                                   {100, 100},
                                                   {0, 0},
                                                   false,
                                                   0,
                                                   {220, 430},
                                                   {320, 530}},
                                         Placement{"StretchWithMargins",
                                                   {0, 0},
                                                   {1, 1},
                                                   {.5f, .5f},
                                                   {-20, -40},
                                                   {0, 0},
                                                   false,
                                                   0,
                                                   {10, 20},
                                                   {530, 940}},
                                         Placement{"TopLeftCorner",
                                                   {0, 1},
                                                   {0, 1},
                                                   {0, 1},
                                                   {100, 50},
                                                   {10, -20},
                                                   false,
                                                   0,
                                                   {10, 890},
                                                   {110, 940}},
                                         Placement{"BottomRightCorner",
                                                   {1, 0},
                                                   {1, 0},
                                                   {1, 0},
                                                   {40, 30},
                                                   {-5, 5},
                                                   false,
                                                   0,
                                                   {495, 5},
                                                   {535, 35}},
                                         Placement{"PivotAtBottomLeft",
                                                   {.5f, .5f},
                                                   {.5f, .5f},
                                                   {0, 0},
                                                   {100, 100},
                                                   {0, 0},
                                                   false,
                                                   0,
                                                   {270, 480},
                                                   {370, 580}},
                                         Placement{"StretchAlongTheTop",
                                                   {0, 1},
                                                   {1, 1},
                                                   {.5f, 1},
                                                   {0, 100},
                                                   {0, 0},
                                                   false,
                                                   0,
                                                   {0, 860},
                                                   {540, 960}},
                                         Placement{"StretchInNestedPanel",
                                                   {0, 0},
                                                   {1, 1},
                                                   {.5f, .5f},
                                                   {-20, -20},
                                                   {0, 0},
                                                   true,
                                                   0,
                                                   {280, 390},
                                                   {460, 570}},
                                         Placement{"CornerOfNestedPanel",
                                                   {1, 1},
                                                   {1, 1},
                                                   {1, 1},
                                                   {50, 50},
                                                   {0, 0},
                                                   true,
                                                   0,
                                                   {420, 530},
                                                   {470, 580}},
                                         Placement{"HalfScaleCanvas",
                                                   {0, 0},
                                                   {0, 0},
                                                   {0, 0},
                                                   {200, 100},
                                                   {100, 100},
                                                   false,
                                                   1080,
                                                   {50, 50},
                                                   {150, 100}},
                                         Placement{"HalfScaleStretch",
                                                   {0, 0},
                                                   {1, 1},
                                                   {.5f, .5f},
                                                   {-100, -100},
                                                   {0, 0},
                                                   false,
                                                   1080,
                                                   {25, 25},
                                                   {515, 935}}),
                         [](const testing::TestParamInfo<Placement>& param) {
                           // The name becomes part of the test's own name, so googletest needs it
                           // to be unique in the table and made of letters, digits and underscores
                           // only.
                           return param.param.name;
                         });

// The element is built under the canvas or under the panel with the row's values, and nothing is
// moved afterwards, so a failure points at the placement arithmetic and not at an update after a
// change.
TEST_P(RectPlacementTest, PlacesTheRectangleOnScreen) {
  const Placement& p = GetParam();
  Canvas* canvas = MakeCanvas("Canvas");
  if (p.referenceWidth > 0) {
    auto* scaler = canvas->GetGameObject().AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The height follows as 1080 * 16 / 9 = 1920, the same shape as the 540 by 960 screen. Width
    // and height therefore both ask for a scale of 0.5, and the result does not depend on which of
    // them the scaler matches.
    scaler->SetReferenceResolution({p.referenceWidth, p.referenceWidth * 16 / 9});
  }
  GameObject* parent = &canvas->GetGameObject();
  // The panel is 200 units square and its centre sits 100 right of the canvas centre. Only the
  // parent changes here; the element's own values mean the same as before, but are measured
  // against the panel.
  if (p.nested)
    parent =
        &MakeRect("Panel", *parent, {.5f, .5f}, {.5f, .5f}, {200, 200}, {100, 0}).GetGameObject();
  RectTransform& rect = MakeRect("Element", *parent, p.anchorMin, p.anchorMax, p.sizeDelta,
                                 p.anchoredPosition, p.pivot);

  // Corner 0 is the bottom left and corner 2 the top right. For a rectangle that is not rotated
  // these two fix all four edges.
  const Vector2 bottomLeft = Corner(rect, 0);
  const Vector2 topRight = Corner(rect, 2);
  // The corners come out of floating-point transforms and scales, so a hundredth of a pixel is
  // allowed.
  EXPECT_NEAR(bottomLeft.x, p.bottomLeft.x, 0.01f);
  EXPECT_NEAR(bottomLeft.y, p.bottomLeft.y, 0.01f);
  EXPECT_NEAR(topRight.x, p.topRight.x, 0.01f);
  EXPECT_NEAR(topRight.y, p.topRight.y, 0.01f);
}

class RectTransformTest : public ui_test::UiTest {};

// The scaler must enlarge the canvas rectangle as it shrinks the scale: at 0.5, the 540 by 960
// pixels are covered by 1080 by 1920 units. Children stretched over the canvas take their size
// from this rectangle.
TEST_F(RectTransformTest, CanvasRectangleIsTheScreenInCanvasUnits) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* scaler = canvas->GetGameObject().AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  const Rect rect = canvas->GetRectTransform().GetRect();
  EXPECT_FLOAT_EQ(rect.width, 1080);
  EXPECT_FLOAT_EQ(rect.height, 1920);
}

// Position can be written through the transform as well as through the rectangle, and the anchored
// position has to be worked back from it, both for a world position and for a local one.
TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform& rect = MakeRect("Label", canvas->GetGameObject(), {0, 0}, {0, 0});
  // There is no scaler, so world units are pixels here, and the anchor is the screen's bottom left
  // corner. The distance from anchor to pivot is then the world position itself.
  rect.GetTransform().SetPosition({200, 300, 0});
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{200, 300}));
  // Local positions count from the canvas centre but the anchor is at its corner, so a local zero
  // lies half a screen away from the anchor, at 270, 480.
  rect.GetTransform().SetLocalPosition({0, 0, 0});  // the canvas centre
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{270, 480}));
}

// The badge is pinned by its own top right corner to the panel's top right corner. Its anchored
// position stays zero throughout, so the move on screen can come only from the parent's new size.
TEST_F(RectTransformTest, AnchoredChildFollowsItsParentWhenTheParentResizes) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform& panel =
      MakeRect("Panel", canvas->GetGameObject(), {0, 0}, {0, 0}, {100, 100}, {0, 0}, {0, 0});
  RectTransform& badge =
      MakeRect("Badge", panel.GetGameObject(), {1, 1}, {1, 1}, {10, 10}, {0, 0}, {1, 1});
  EXPECT_EQ(Corner(badge, 2), (Vector2{100, 100}));
  // The panel's pivot and anchors are at the bottom left, so it grows up and to the right, and its
  // top right corner goes from 100, 100 to 300, 200.
  panel.SetSizeDelta({300, 200});
  EXPECT_EQ(Corner(badge, 2), (Vector2{300, 200}));
  EXPECT_EQ(badge.AnchoredPosition(), (Vector2{0, 0}));
}

// The second argument of SetParent decides what survives the move: with false the anchored
// position is kept and the item jumps on screen, with true the item stays put and its anchored
// position is recomputed.
TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredPositionUnlessAskedToKeepTheWorldPosition) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform& left =
      MakeRect("Left", canvas->GetGameObject(), {0, 0}, {0, 0}, {100, 100}, {50, 50}, {0, 0});
  RectTransform& right =
      MakeRect("Right", canvas->GetGameObject(), {0, 0}, {0, 0}, {100, 100}, {300, 50}, {0, 0});
  RectTransform& item =
      MakeRect("Item", left.GetGameObject(), {0, 0}, {0, 0}, {10, 10}, {5, 5}, {0, 0});
  // The offset of 5, 5 is now measured from the right panel's corner at 300, 50, which puts the
  // item at 305, 55.
  item.GetTransform().SetParent(&right.GetTransform(), false);
  EXPECT_EQ(item.AnchoredPosition(), (Vector2{5, 5}));
  EXPECT_EQ(Corner(item, 0), (Vector2{305, 55}));
  // The item stays at 305, 55 on screen; measured from the left panel's corner at 50, 50 that is
  // an anchored position of 255, 5.
  item.GetTransform().SetParent(&left.GetTransform(), true);
  EXPECT_EQ(Corner(item, 0), (Vector2{305, 55}));
  EXPECT_EQ(item.AnchoredPosition(), (Vector2{255, 5}));
}

// Asks for an absolute size on a rectangle whose anchors stretch. The size has to be reached
// through the size delta, since changing the anchors would stop the dialog from following the
// canvas.
TEST_F(RectTransformTest, SizeWithCurrentAnchorsKeepsStretchAnchors) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* scaler = canvas->GetGameObject().AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  RectTransform& dialog = MakeRect("Dialog", canvas->GetGameObject(), {0, 0}, {1, 1}, {0, 0});
  // The anchors already span 1080 units, so a width of 880 means a size delta of -200; the height
  // of 1670 out of 1920 likewise means -250. Each call sets one axis and must leave the other
  // alone.
  dialog.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 1080 - 200);
  dialog.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 1920 - 250);
  EXPECT_EQ(dialog.GetRect().Size(), (Vector2{880, 1670}));
  EXPECT_EQ(dialog.AnchorMin(), (Vector2{0, 0}));
  EXPECT_EQ(dialog.AnchorMax(), (Vector2{1, 1}));
}

// Each offset is the distance from an anchor corner to the matching corner of the rectangle, so
// setting one moves two edges and leaves the opposite two where they were.
TEST_F(RectTransformTest, OffsetsMoveTheEdgesOfAStretchedRectangle) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform& bar = MakeRect("Bar", canvas->GetGameObject(), {0, 0}, {1, 0}, {0, 50}, {0, 25});
  bar.SetOffsetMin({10, 0});
  // The upper anchor is at the right end of the bottom edge, 540, 0. Offsets of -30, 50 from there
  // put the top right corner at 510, 50.
  bar.SetOffsetMax({-30, 50});
  EXPECT_EQ(Corner(bar, 0), (Vector2{10, 0}));
  EXPECT_EQ(Corner(bar, 2), (Vector2{510, 50}));
}

// The rectangle is scaled first and then turned about its centre at 100, 100. Corners keep their
// identity while turning, so corner 0 is no longer the lowest left point on screen afterwards.
TEST_F(RectTransformTest, ScaledAndRotatedRectanglesReportTheirCornersOnScreen) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform& icon =
      MakeRect("Icon", canvas->GetGameObject(), {0, 0}, {0, 0}, {100, 50}, {100, 100});
  // Doubling 100 by 50 about the centre gives a span of 0 to 200 by 50 to 150.
  icon.GetTransform().SetLocalScale({2, 2, 1});
  EXPECT_EQ(Corner(icon, 0), (Vector2{0, 50}));
  // A quarter turn anticlockwise takes corner 0 from an offset of -100, -50 to 50, -100, which is
  // 150, 0 on screen.
  icon.GetTransform().SetLocalEulerAngles({0, 0, 90});
  const Vector2 bottomLeft = Corner(icon, 0);
  EXPECT_NEAR(bottomLeft.x, 150, 0.01f);
  EXPECT_NEAR(bottomLeft.y, 0, 0.01f);
  // The turned icon covers x 50 to 150 and y 0 to 200. Both points are chosen to give the opposite
  // answer if the hit test ignored the rotation.
  EXPECT_TRUE(icon.ContainsScreenPoint({100, 180}));
  EXPECT_FALSE(icon.ContainsScreenPoint({180, 100}));
}
