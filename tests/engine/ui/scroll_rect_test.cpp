/*
 * Drives a vertical scroll view frame by frame and through pointer input, and checks where its
 * content ends up. The fixture's constructor builds the view, its content and one row; the tests
 * then set a velocity, a normalised position or a drag, and read the content's anchored y. That y
 * is 0 with the content's top in view and grows to 800 at the other end, as 1000 of content moves
 * through a window of 200. Clicks that reach the row's button show up in the journal.
 */
#include <gmock/gmock.h>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

// A 200 by 200 vertical scroll view in the middle of the screen over content 1000 tall, its
// top at the top of the view, with one row button at the top.
class ScrollRectTest : public ui_test::UiTest {
 protected:
  ScrollRectTest() {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform& view =
        MakeRect("View", canvas->GetGameObject(), {.5f, .5f}, {.5f, .5f}, {200, 200});
    view.GetGameObject().AddComponent<Image>();
    view.GetGameObject().AddComponent<RectMask2D>();
    content =
        &MakeRect("Content", view.GetGameObject(), {0, 1}, {1, 1}, {0, 1000}, {0, 0}, {.5f, 1});
    RectTransform& row =
        MakeRect("Row", content->GetGameObject(), {0, 1}, {1, 1}, {0, 100}, {0, 0}, {.5f, 1});
    MakeButton("Row", row.GetGameObject());
    scroll = view.GetGameObject().AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
  }
  // Grows as the content moves up, because the content hangs from its top edge.
  float ContentY() { return content->AnchoredPosition().y; }

  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

}  // namespace

TEST_F(ScrollRectTest, InertiaSlowsTheContentByTheDecelerationRateAndStopsIt) {
  Frames(1);
  scroll->SetVelocity({0, 1000});
  std::vector<float> speeds;
  // The bound of 600 frames is ten seconds at 60 frames a second, so a content that never stops
  // ends the loop and fails the check below.
  for (int frame = 0; frame < 600 && scroll->Velocity().y > 0; ++frame) {
    Frames(1);
    speeds.push_back(scroll->Velocity().y);
  }
  ASSERT_GE(speeds.size(), 60u);
  // Read backwards the speeds must rise, which means each frame is no faster than the one before.
  EXPECT_TRUE(std::is_sorted(speeds.rbegin(), speeds.rend())) << "never speeds up";
  EXPECT_NEAR(speeds[59], 1000 * 0.135f, 2) << "after one second 13.5% is left";
  EXPECT_EQ(scroll->Velocity().y, 0) << "stops within ten seconds";
  const float stoppedAt = ContentY();
  // At this decay the content travels about 500 in all, so it stops on its own well short of the
  // end at 800.
  EXPECT_GT(stoppedAt, 400);
  EXPECT_LT(stoppedAt, 800);
  Frames(10);
  EXPECT_EQ(ContentY(), stoppedAt);
}

TEST_F(ScrollRectTest, StopMovementHaltsTheContentAtOnce) {
  Frames(1);
  scroll->SetVelocity({0, 1000});
  Frames(5);
  scroll->StopMovement();
  const float stoppedAt = ContentY();
  Frames(5);
  EXPECT_EQ(ContentY(), stoppedAt);
  EXPECT_EQ(scroll->Velocity(), Vector2{});
}

TEST_F(ScrollRectTest, NormalisedPositionRunsFromTheBottomEndToTheTopEnd) {
  Frames(1);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(ContentY(), 800);
  // A quarter of the way up from the bottom leaves three quarters of the 800 range, which is 600.
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(ContentY(), 600);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.25f);
}

TEST_F(ScrollRectTest, DraggingFromARowScrollsTheContentAndDoesNotClickTheRow) {
  Press({270, 560});
  Drag({270, 580});  // past the drag threshold: the drag starts here
  // Only the 100 pixels since the drag began count; the first 20 are spent on passing the
  // threshold.
  Drag({270, 680});
  EXPECT_FLOAT_EQ(ContentY(), 100);
  Release({270, 680});
  EXPECT_THAT(journal, testing::IsEmpty());
  EXPECT_GT(scroll->Velocity().y, 0) << "a fling keeps moving";
}

TEST_F(ScrollRectTest, ContentPulledPastItsEndSpringsBack) {
  Press({270, 480});
  Drag({270, 470});
  // Pulls the content down 100 while its top is already at the view's top, so the whole movement
  // is past the end.
  Drag({270, 370});
  EXPECT_LT(ContentY(), 0);
  EXPECT_GT(ContentY(), -100) << "an elastic view resists being pulled past its end";
  Release({270, 370});
  Engine().RunSeconds(1);
  EXPECT_NEAR(ContentY(), 0, 0.5f);
}

TEST_F(ScrollRectTest, TheHiddenPartOfARowCannotBeClicked) {
  content->SetAnchoredPosition({0, 50});  // the row spans y 530 to 630, the view ends at 580
  Click({270, 600});
  EXPECT_THAT(journal, testing::IsEmpty());
  Click({270, 550});
  EXPECT_THAT(journal, testing::ElementsAre("Row"));
}
