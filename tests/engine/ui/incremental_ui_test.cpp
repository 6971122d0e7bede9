/*
 * Checks that UI layout runs again only when something it depends on has changed, while drawing
 * and hit tests still follow the current state. The fixture builds a canvas holding a vertical
 * group with two 100 by 50 children and runs three frames so that the layout settles. Tests then
 * take a baseline from the group's pass counter or from UiRevision::Current(), make changes, run
 * frames where needed and compare. The baseline must be read after the setup has settled, or the
 * setup's own changes would be counted.
 */
#include <gmock/gmock.h>

#include "engine/app/Application.h"
#include "engine/scene/UiRevision.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

// A vertical group that counts its layout passes.
class CountingGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  CountingGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  int passes = 0;
  // The base class still does the placing; the counter only shows whether a frame reached this
  // group's layout.
  void SetLayout() override {
    ++passes;
    HorizontalOrVerticalLayoutGroup::SetLayout();
  }
};

class IncrementalUiTest : public ui_test::UiTest {
 protected:
  IncrementalUiTest() {
    canvas = MakeCanvas("Canvas");
    RectTransform& rect = MakeRect("Group", canvas->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                   {200, 400}, {}, {0.5f, 0.5f});
    group = rect.GetGameObject().AddComponent<CountingGroup>();
    group->SetSpacing(10);
    // Without forced expansion the children are stacked with just the spacing between them, so
    // second's top lies 50 + 10 = 60 below the group's top. Expanded cells would share out the
    // group's 400 units and shift it.
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    first = &MakeRect("First", rect.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50});
    second = &MakeRect("Second", rect.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50});
    Frames(3);
  }

  // Distance of the rectangle's top edge below the group's top edge.
  float TopOf(RectTransform& rect) {
    // Corner 1 is the top-left one and screen y grows upwards, so group minus child gives a
    // distance that is positive downwards.
    return Corner(RectTransform::Ensure(group->GetGameObject()), 1).y - Corner(rect, 1).y;
  }

  Canvas* canvas = nullptr;
  CountingGroup* group = nullptr;
  RectTransform* first = nullptr;
  RectTransform* second = nullptr;
};

TEST_F(IncrementalUiTest, FramesWithoutChangesDoNoLayout) {
  const int passes = group->passes;
  Frames(10);
  EXPECT_EQ(group->passes, passes);
}

TEST_F(IncrementalUiTest, EachKindOfChangeLaysOutAgainOnTheNextFrame) {
  struct Case {
    const char* name;
    std::function<void()> change;
    float secondTop;
  };
  // The lambdas reach first, second and group through the fixture, so they act on the rectangles
  // rebuilt for each case, not on those present when the list was made. The expected tops are
  // heights plus spacing: 80 + 10 = 90 for the new size, 20 + 10 + 50 + 10 = 90 for the added
  // child, and 0 where second becomes the first active child. The moved child is simply put back
  // at 60.
  const std::vector<Case> cases = {
      {"a size",
       [&] {
         first->SetSizeDelta({100, 80});
       },
       90},
      {"a child deactivated", [&] { first->GetGameObject().SetActive(false); }, 0},
      {"a child reordered", [&] { second->GetTransform().SetAsFirstSibling(); }, 0},
      {"a child moved from outside",
       [&] {
         second->GetTransform().Translate({0, -300, 0});
       },
       60},
      {"a child added",
       [&] {
         MakeRect("Extra", group->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 20})
             .GetTransform()
             .SetAsFirstSibling();
       },
       90},
      {"a child destroyed", [&] { DestroyImmediate(&first->GetGameObject()); }, 0},
  };
  // Each case empties the group by walking a copy of its child list, because destroying a child
  // changes the list itself.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh layout per case: the fixture's children, then the change.
    for (Transform* child : std::vector(group->GetTransform().Children()))
      DestroyImmediate(&child->GetGameObject());
    first = &MakeRect("First", group->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50});
    second = &MakeRect("Second", group->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50});
    Frames(2);
    // Confirms the untouched layout first, so a result of 0 or 90 can only come from the change.
    // The moved child also ends at 60, where this check proves it started.
    ASSERT_FLOAT_EQ(TopOf(*second), 60);
    c.change();
    Frames(1);
    EXPECT_FLOAT_EQ(TopOf(*second), c.secondTop);
  }
}

// Spawning, moving and destroying the game's world, however often, leaves the UI as it is.
TEST_F(IncrementalUiTest, ChangesAwayFromTheUiDoNotCount) {
  GameObject* world = GameObject::Create("World");
  auto* actor = world->AddComponent<testing_support::HookRecorder>(journal);
  GameObject* piece = GameObject::Create("Piece");
  // This frame takes in the creation of the world objects, so the baselines below measure only
  // what is done to them afterwards.
  Frames(1);
  const std::uint64_t revision = UiRevision::Current();
  const int passes = group->passes;
  piece->GetTransform().SetParent(&world->GetTransform());
  piece->AddComponent<testing_support::HookRecorder>(journal);
  piece->GetTransform().SetAsFirstSibling();
  world->GetTransform().Translate({5, 0, 0});
  world->GetTransform().SetLocalScale({2, 2, 2});
  actor->SetEnabled(false);
  world->SetActive(false);
  world->SetActive(true);
  Destroy(piece);
  // Running frames before comparing also catches work that the changes or the Destroy call put off
  // until a later frame.
  Frames(2);
  EXPECT_EQ(UiRevision::Current(), revision);
  EXPECT_EQ(group->passes, passes);
}

// A rectangle placed freely takes in a move of its transform when next used; only the poses a
// layout group or a canvas depends on lay the UI out again.
TEST_F(IncrementalUiTest, PosesCountOnlyWhereALayoutOrACanvasDependsOnThem) {
  RectTransform& free = MakeRect("Free", canvas->GetGameObject(), {0, 0}, {0, 0}, {40, 40});
  Frames(1);
  const std::uint64_t revision = UiRevision::Current();
  free.GetTransform().Translate({30, 20, 0});
  free.GetTransform().SetLocalScale({2, 2, 1});
  free.GetTransform().Rotate({0, 0, 90});
  EXPECT_EQ(UiRevision::Current(), revision);
  // The anchors sit at the canvas's bottom-left corner, so a translation by (30, 20) reads back as
  // that same anchored position; the scale and rotation do not alter it.
  EXPECT_EQ(free.AnchoredPosition(), (Vector2{30, 20}));
  // Setting a size must keep the moved pose: writing back a position remembered from before the
  // move would return the rectangle to (0, 0).
  free.SetSizeDelta({60, 60});
  EXPECT_EQ(free.AnchoredPosition(), (Vector2{30, 20}));
  EXPECT_FLOAT_EQ(free.GetTransform().Position().x, 30);
  EXPECT_FLOAT_EQ(free.GetTransform().Position().y, 20);

  // A canvas held by a world object is put back on the screen when its holder moves.
  GameObject* holder = GameObject::Create("Holder");
  Canvas* held = MakeCanvas("Held");
  held->GetTransform().SetParent(&holder->GetTransform(), false);
  Frames(1);
  holder->GetTransform().Translate({100, 0, 0});
  holder->GetTransform().SetLocalScale({3, 3, 3});
  Frames(1);
  // Left to follow its holder, the top-right corner would land at (100 + 3 * 540, 3 * 960) =
  // (1720, 2880).
  EXPECT_EQ(Corner(held->GetRectTransform(), 2), (Vector2{540, 960}));
}

TEST_F(IncrementalUiTest, ATextChangeRefitsItsLabel) {
  auto& label = MakeRect("Label", canvas->GetGameObject());
  auto* text = label.GetGameObject().AddComponent<Text>();
  label.GetGameObject().AddComponent<ContentSizeFitter>()->SetHorizontalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  text->SetText("ab");
  Frames(1);
  const float shortWidth = label.GetRect().width;
  text->SetText("abcdefgh");
  Frames(1);
  // Only the order of the widths is compared, so the test does not depend on the font's glyph
  // sizes.
  EXPECT_GT(label.GetRect().width, shortWidth);
}

// The painter reads a label's text when it draws: only a fitter or a layout group makes a new
// text a layout change.
TEST_F(IncrementalUiTest, ATextChangeCountsOnlyWhereALayoutReadsItsSize) {
  // loose sits directly on the canvas with no fitter, so its size is not derived from its text;
  // listed is on a child of the group, whose layout asks for it.
  auto* loose = MakeRect("Loose", canvas->GetGameObject()).GetGameObject().AddComponent<Text>();
  auto* listed = first->GetGameObject().AddComponent<Text>();
  Frames(1);
  const std::uint64_t revision = UiRevision::Current();
  loose->SetText("12345");
  loose->SetFontSize(40);
  EXPECT_EQ(UiRevision::Current(), revision);
  const int passes = group->passes;
  listed->SetText("in a group");
  Frames(1);
  EXPECT_GT(group->passes, passes);
  ui_test::RecordingPainter painter;
  UiSystem::Current().Paint(painter);
  std::vector<std::string> texts;
  for (const auto& call : painter.calls) texts.push_back(call.text);
  // Both new texts must show, including the one that left the revision alone. The order is left
  // open because it is not what is tested here.
  EXPECT_THAT(texts, testing::UnorderedElementsAre("12345", "in a group"));
}

TEST_F(IncrementalUiTest, ScreenChangesResizeTheCanvasAtOnce) {
  Screen::SetResolution(1080, 1920);
  // The new width has to be readable before a frame has run; the corner on screen is checked after
  // one.
  EXPECT_FLOAT_EQ(canvas->GetRectTransform().GetRect().width, 1080);
  Frames(1);
  EXPECT_FLOAT_EQ(Corner(canvas->GetRectTransform(), 2).x, 1080);
}

TEST_F(IncrementalUiTest, WhatIsDrawnFollowsChangesMadeBetweenFrames) {
  auto* image = first->GetGameObject().AddComponent<Image>();
  auto* fade = group->GetGameObject().AddComponent<CanvasGroup>();
  // Every call paints afresh into a new recorder. No frame runs between the changes below and the
  // calls, so each result shows that painting picks up the change by itself.
  auto drawn = [] {
    ui_test::RecordingPainter painter;
    UiSystem::Current().Paint(painter);
    return painter.calls;
  };
  Frames(1);
  ASSERT_EQ(drawn().size(), 1u);
  fade->SetAlpha(0.5f);
  ASSERT_EQ(drawn().size(), 1u);
  // The group's CanvasGroup lies above the image, so the image's own alpha of 1 is painted as 1 *
  // 0.5.
  EXPECT_FLOAT_EQ(drawn()[0].color.a, 0.5f);
  image->SetColor({0, 1, 0, 1});
  EXPECT_FLOAT_EQ(drawn()[0].color.r, 0);
  image->SetEnabled(false);
  EXPECT_TRUE(drawn().empty());
  image->SetEnabled(true);
  first->GetGameObject().SetActive(false);
  EXPECT_TRUE(drawn().empty());
}

// A move alone keeps the draw list; clip boxes and hits are taken where things are now.
TEST_F(IncrementalUiTest, MovesShowWithoutRelayingOut) {
  auto& window =
      MakeRect("Window", canvas->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
  window.GetGameObject().AddComponent<RectMask2D>();
  MakeRect("Inside", window.GetGameObject(), {0, 0}, {1, 1}, {})
      .GetGameObject()
      .AddComponent<Image>();
  Frames(1);
  // Returns the left edge of the first clip box pushed. If no box is pushed, both readings are -1
  // and the comparison with left + 200 fails.
  auto clipLeft = [] {
    ui_test::RecordingPainter painter;
    UiSystem::Current().Paint(painter);
    for (const auto& call : painter.calls) {
      if (call.kind == "push") return call.quad[0].x;
    }
    return -1.0f;
  };
  const float left = clipLeft();
  const int passes = group->passes;
  window.SetAnchoredPosition({200, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(clipLeft(), left + 200);
  EXPECT_EQ(group->passes, passes);
  // The window was centred on x 270 and 100 wide, so it now spans 420 to 520. A click at 470
  // misses the old box, 220 to 320, and can only hit Inside at its new place.
  Click({270 + 200, 480});
  EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject());
}

// Without pointer input nothing is hit-tested each frame; the answer is worked out when asked.
TEST_F(IncrementalUiTest, PointerOverUiFollowsUiThatAppearsUnderAStillPointer) {
  Engine().GetInput().PointerMove({270, 480});
  Frames(1);
  EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
  auto& cover = MakeRect("Cover", canvas->GetGameObject(), {0, 0}, {1, 1}, {});
  cover.GetGameObject().AddComponent<Image>();
  // The pointer is not moved again from here on; only the UI beneath it changes, so an answer kept
  // from the last pointer event would be out of date.
  Frames(1);
  EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject());
  cover.GetGameObject().SetActive(false);
  Frames(1);
  EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
}

}  // namespace
