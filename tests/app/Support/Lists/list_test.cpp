/*
 * Drives a scrolling list that keeps a few row objects and rebinds them to items as its content
 * moves, and checks what a user would see after given frames of scrolling. MakeRows builds the
 * list with a layout group and row template, the test then hands over data, and Scroll, Frames or
 * ScrollToIndex advance time. Rows are named after the index of their item, so most checks compare
 * names, texts and positions inside the viewport. The orientation stored by MakeRows decides what
 * the measuring helpers return, so it has to run before them. MissingSetupTest builds incomplete
 * lists and grids itself.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>
#include <utility>

#include "app/Support/UIHelperScripts/Vantor_UIScrollableGrid.h"
#include "engine/core/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/app/Support/Lists/ListFixture.h"

namespace lists_testing {
namespace {

using Support::UIHelperScripts::Vantor_UIScrollableGrid;

// Vertical: a 300 x 500 view of 40 high rows 10 apart, so 10 rows fit. Horizontal: a 300 x 100
// view of 50 wide columns 10 apart, so 5 fit.
struct Orientation {
  bool vertical;
  // Printed by operator<<, which PrintToStringParamName uses for the test name, so it must stay
  // unique and made of letters, digits or underscores.
  const char* name;
  friend std::ostream& operator<<(std::ostream& out, const Orientation& o) { return out << o.name; }
};
constexpr Orientation kVertical{true, "vertical"};
constexpr Orientation kHorizontal{false, "horizontal"};

class ScrollableTest : public ListTest {
 protected:
  // Leaves the list without data, so a test can still change the setup before its first
  // UpdateData. The layout group has to be on the content by then, since Initialize fails without
  // one.
  Vantor_UIScrollable& MakeRows(Orientation orientation) {
    // Set first because Step, Forward, Extent and ViewLength all read it.
    vertical = orientation.vertical;
    Vantor_UIScrollable& list =
        MakeList(vertical ? engine::Vector2{300, 500} : engine::Vector2{300, 100}, vertical);
    // The two group types are siblings with no conversion between them, so one branch is cast to
    // the base to give the conditional a common type.
    engine::HorizontalOrVerticalLayoutGroup* group =
        vertical ? static_cast<engine::HorizontalOrVerticalLayoutGroup*>(
                       content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>())
                 : content->GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    group->SetSpacing(10);
    // With forced expansion the group would share spare room among the rows, and they would no
    // longer be exactly one Step apart.
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    UseRows(list, vertical ? engine::Vector2{300, 40} : engine::Vector2{50, 100});
    return list;
  }
  // Row size plus spacing: 40 + 10 down, 50 + 10 across.
  float Step() const { return vertical ? 50.0f : 60.0f; }
  // Content velocity that moves toward later rows.
  engine::Vector2 Forward(float speed) const {
    // Vertical content moves up, with y growing, and horizontal content moves left, with x
    // falling.
    return vertical ? engine::Vector2{0, speed} : engine::Vector2{-speed, 0};
  }
  // How far along the list a row starts and ends, in the viewport's units.
  std::pair<float, float> Extent(engine::RectTransform& row) const {
    // In the vertical case y grows upward, so the signs flip and top and bottom swap: a row from y
    // -50 down to -90 gives the pair 50, 90.
    const engine::Rect r = InView(row);
    return vertical ? std::pair{-r.YMax(), -r.YMin()} : std::pair{r.XMin(), r.XMax()};
  }
  float ViewLength() const { return vertical ? 500.0f : 300.0f; }

  // Rows in order, consecutive indices, each drawn with its own item, each a step after the
  // one before, together covering the view but for the spacing of 10 at either end.
  void ExpectCoherent(const Vantor_UIScrollable& list, std::size_t rowCount) {
    // The size assertion ends this helper early on a mismatch, which also keeps front() and back()
    // from running on an empty list when a nonzero count is expected.
    const auto& rows = list.GetContents();
    ASSERT_EQ(rows.size(), rowCount);
    const int first = std::stoi(rows.front()->GetGameObject().GetName());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string index = std::to_string(first + static_cast<int>(i));
      EXPECT_EQ(rows[i]->GetGameObject().GetName(), index);
      EXPECT_EQ(Text(*rows[i]), "item" + index);
      if (i > 0) {
        EXPECT_NEAR(Extent(*rows[i]).first - Extent(*rows[i - 1]).first, Step(), 0.01);
      }
    }
    // The view may begin inside a gap. With the content moved by 45, row 0 has left at 40 and row
    // 1 starts at 5, within the spacing of 10. The extra 0.01 absorbs float rounding.
    EXPECT_LE(Extent(*rows.front()).first, 10.01);
    EXPECT_GE(Extent(*rows.back()).second, ViewLength() - 10.01);
  }
  // Counts names in after that before lacks, wherever they stand. Going from 0, 1, 2 to 1, 2, 3
  // gives 1, because moving the front row to the back introduces one new index.
  static int Renamed(const std::vector<std::string>& before,
                     const std::vector<std::string>& after) {
    int changed = 0;
    for (const std::string& name : after) changed += std::ranges::count(before, name) == 0;
    return changed;
  }

  bool vertical = true;
};

struct BuildCase {
  Orientation orientation;
  int items;
  std::size_t rows;
  // For 3 items down this is 3 * 50 + 3 * 5 = 165. It follows the item count, not the number of
  // rows built.
  float contentLength;  // steps plus half a spacing per item
};

class BuildTest : public ScrollableTest, public testing::WithParamInterface<BuildCase> {};

// The row count is read before any frame runs, so UpdateData must build the rows at once, while
// sizes are read after a frame of layout. The fitter is added beforehand to show that the list
// removes it: a fitter sizes content from the children present, which would be 15 rows rather than
// 1000 items.
TEST_P(BuildTest, MakesTheRowsThatFitPlusFiveAndSizesTheContentForAllItems) {
  const BuildCase& c = GetParam();
  Vantor_UIScrollable& list = MakeRows(c.orientation);
  content->GetGameObject().AddComponent<engine::ContentSizeFitter>();
  EXPECT_EQ(list.UpdateData(MakeItems(c.items)).GetContents().size(), c.rows);
  Frames(1);

  std::vector<std::string> names;
  for (std::size_t i = 0; i < c.rows; ++i) names.push_back(std::to_string(i));
  EXPECT_EQ(Names(list.GetContents()), names);
  EXPECT_EQ(Text(*list.GetContents().back()), "item" + std::to_string(c.rows - 1));
  const engine::Rect area = content->GetRect();
  EXPECT_FLOAT_EQ(vertical ? area.height : area.width, c.contentLength);
  EXPECT_FLOAT_EQ(vertical ? area.width : area.height, vertical ? 300 : 100);
  EXPECT_EQ(content->GetGameObject().GetComponent<engine::ContentSizeFitter>(), nullptr);
}

// Three items need just three rows. The longer lists get 10 + 5 = 15 rows down and 5 + 5 = 10
// across.
INSTANTIATE_TEST_SUITE_P(Items, BuildTest,
                         testing::Values(BuildCase{kVertical, 3, 3, 3 * 50 + 3 * 5},
                                         BuildCase{kVertical, 1000, 15, 1000 * 50 + 500 * 10},
                                         BuildCase{kHorizontal, 100, 10, 100 * 60 + 50 * 10}));

class RecyclingTest : public ScrollableTest, public testing::WithParamInterface<Orientation> {};

TEST_P(RecyclingTest, KeepsTheSameRowsBoundToTheItemsInViewBothWays) {
  Vantor_UIScrollable& list = MakeRows(GetParam());
  list.UpdateData(MakeItems(1000));
  const std::size_t rowCount = list.GetContents().size();
  Frames(1);
  auto before = Names(list.GetContents());
  // Replaces before on every call, so the limit of one renamed row applies between consecutive
  // checks and not to the whole scroll.
  const auto check = [&] {
    ExpectCoherent(list, rowCount);
    const auto now = Names(list.GetContents());
    EXPECT_LE(Renamed(before, now), 1);
    before = now;
  };
  // 1500 units in 150 frames is 10 a frame, less than a step, so recycling one row at a time keeps
  // up and the view stays covered throughout.
  Scroll(Forward(600), 150, check);  // 1500 units: 25 rows of 50, or 25 columns of 60
  EXPECT_GE(std::stoi(list.GetContents().front()->GetGameObject().GetName()), 20);

  // The same distance back must end exactly at the start, with row 0 bound again and no drift left
  // from the repeated moves.
  Scroll(Forward(-600), 150, check);
  EXPECT_EQ(list.GetContents().front()->GetGameObject().GetName(), "0");
  EXPECT_NEAR(Extent(*list.GetContents().front()).first, 0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Orientations, RecyclingTest, testing::Values(kVertical, kHorizontal),
                         testing::PrintToStringParamName());

// Shows the limit of recycling one row a frame: when the content outruns it, the rows lag behind
// instead of jumping.
TEST_F(ScrollableTest, AFlingRecyclesOneRowAFrameAndShowsEmptySpaceMeanwhile) {
  Vantor_UIScrollable& list = MakeRows(kVertical);
  list.UpdateData(MakeItems(1000));
  Frames(1);
  auto before = Names(list.GetContents());
  Scroll(Forward(6000), 10, [&] {  // two rows a frame
    const auto now = Names(list.GetContents());
    EXPECT_EQ(Renamed(before, now), 1);
    before = now;
  });
  // Ten frames rename ten rows, leaving 10 to 24, while the content has moved 1000 units. Row 24
  // ends near 24 * 50 + 40 - 1000 = 240, well short of the view's 500.
  EXPECT_EQ(list.GetContents().front()->GetGameObject().GetName(), "10");
  EXPECT_LT(Extent(*list.GetContents().back()).second, ViewLength());
}

// With 20 items and 15 rows the first index can reach at most 20 - 15 = 5. Recycling has to stop
// there even though the content moves on, or a row would be bound to item 20, which does not
// exist.
TEST_F(ScrollableTest, NoRowMovesPastTheLastItem) {
  Vantor_UIScrollable& list = MakeRows(kVertical);
  list.UpdateData(MakeItems(20));
  Scroll(Forward(600), 100);  // a view of 10 rows needs only 10 more
  EXPECT_EQ(list.GetContents().front()->GetGameObject().GetName(), "5");
  EXPECT_EQ(list.GetContents().back()->GetGameObject().GetName(), "19");
  EXPECT_EQ(Text(*list.GetContents().back()), "item19");
}

// The rows are compared by position after the list has been off for two frames, so neither
// switching off nor on may rebuild them or send them back to the top.
TEST_F(ScrollableTest, ASwitchedOffListComesBackWithItsRowsWhereTheyWere) {
  Vantor_UIScrollable& list = MakeRows(kVertical);
  list.UpdateData(MakeItems(100));
  Scroll(Forward(600), 60);
  std::vector<engine::Vector2> places;
  for (const auto& row : list.GetContents()) places.push_back(row->AnchoredPosition());
  list.GetGameObject().SetActive(false);
  Frames(2);
  list.GetGameObject().SetActive(true);
  Frames(1);
  for (std::size_t i = 0; i < places.size(); ++i)
    EXPECT_EQ(list.GetContents()[i]->AnchoredPosition(), places[i]) << i;
  ExpectCoherent(list, 15);
}

TEST_F(ScrollableTest, NewDataRebuildsTheRowsFromTheTop) {
  Vantor_UIScrollable& list = MakeRows(kVertical);
  list.UpdateData(MakeItems(100));
  Scroll(Forward(600), 60);
  Items renamed = MakeItems(30);
  for (std::string& item : renamed) item = "new " + item;
  list.UpdateData(renamed);
  // Counted before another frame runs: the old rows must already be gone from the content, or
  // there would be 30 children.
  EXPECT_EQ(content->GetTransform().ChildCount(), 15);
  // One frame moves the content by 10, so row 3 starts at 3 * 50 - 10 = 140. An offset kept from
  // the earlier scroll would show up here.
  Scroll(Forward(600), 1);
  EXPECT_EQ(list.GetContents().front()->GetGameObject().GetName(), "0");
  EXPECT_EQ(Text(*list.GetContents()[3]), "new item3");
  EXPECT_NEAR(Extent(*list.GetContents()[3]).first, 3 * Step() - 10, 0.01);
}

TEST_F(ScrollableTest, RefreshRedrawsEveryRowWithTheItemOfItsName) {
  Vantor_UIScrollable& list = MakeRows(kVertical);
  list.UpdateData(MakeItems(100));
  Scroll(Forward(600), 60);
  // Overwriting the texts behind the list's back means that matching texts afterwards can come
  // only from Refresh.
  for (const auto& row : list.GetContents())
    row->GetGameObject().GetComponent<engine::Text>()->SetText("");
  list.Refresh();
  ExpectCoherent(list, 15);
}

// To index i: the content moves so that row i - 1 starts at the view's start.
struct JumpCase {
  int index;
  float contentX;
};

class ScrollToIndexTest : public ScrollableTest, public testing::WithParamInterface<JumpCase> {};

TEST_P(ScrollToIndexTest, AnimatesTheContentToTheRowAndRecyclesOnTheWay) {
  Vantor_UIScrollable& list = MakeRows(kHorizontal);
  list.UpdateData(MakeItems(100));
  Frames(1);
  // Starting from row 4 at x = -240 makes the cases distinct: indices 0 and 1 have to travel back,
  // and -1 has to stay put.
  list.ScrollToIndex(5, 0.5f);
  // At 60 frames a second, 40 frames are about 0.67 seconds, enough for the half second animation
  // to finish.
  Frames(40);
  ASSERT_FLOAT_EQ(content->GetTransform().LocalPosition().x, -4 * 60);

  list.ScrollToIndex(GetParam().index, 0.5f);
  Frames(40);
  EXPECT_NEAR(content->GetTransform().LocalPosition().x, GetParam().contentX, 0.01);
  ExpectCoherent(list, 10);
}

// Index 10 gives -9 * 60 = -540. Index 0 has no row before it and stops at 0 like index 1, and -1
// is ignored, leaving -240.
INSTANTIATE_TEST_SUITE_P(Indices, ScrollToIndexTest,
                         testing::Values(JumpCase{10, -9 * 60}, JumpCase{0, 0}, JumpCase{1, 0},
                                         JumpCase{-1, -4 * 60}));

// Downward the content moves along positive y, so index 10 ends at 9 * 50 = 450.
TEST_F(ScrollableTest, AVerticalListScrollsDownToTheRow) {
  Vantor_UIScrollable& list = MakeRows(kVertical);
  list.UpdateData(MakeItems(100));
  Frames(1);
  const std::size_t rowCount = list.GetContents().size();
  list.ScrollToIndex(10, 0.5f);
  Frames(40);
  EXPECT_NEAR(content->GetTransform().LocalPosition().y, 9 * Step(), 0.01);
  ExpectCoherent(list, rowCount);
}

// The jump passes far more rows than there are frames, so rows must be rebound in bulk here. Exact
// spacing is not checked: near 25,000,000 units a float can hold only even numbers.
TEST_F(ScrollableTest, ScrollingHalfAMillionRowsDownShowsTheRowsThere) {
  Vantor_UIScrollable& list = MakeRows(kVertical);
  list.UpdateData(MakeItems(1'000'000));
  Frames(1);
  list.ScrollToIndex(500'000, 0.5f);
  Frames(40);
  const auto& rows = list.GetContents();
  const int first = std::stoi(rows.front()->GetGameObject().GetName());
  EXPECT_LE(first, 499'999);
  // Row 499,999 starts the view and ten rows fill it. The rows must reach index 500,009 at least,
  // one past the last of those ten.
  EXPECT_GE(first + static_cast<int>(rows.size()), 500'010);
  int shown = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string index = std::to_string(first + static_cast<int>(i));
    EXPECT_EQ(rows[i]->GetGameObject().GetName(), index);
    EXPECT_EQ(Text(*rows[i]), "item" + index);
    shown += list.IsVisible(*rows[i]);
  }
  EXPECT_GE(shown, 10);
}

TEST_F(ScrollableTest, ContentIsAsWideAsAFixedViewport) {
  Vantor_UIScrollable& list = MakeRows(kVertical);
  // Both anchors sit on one corner, so the viewport does not stretch with its parent and the size
  // delta is its actual size.
  viewport->SetAnchorMin({0, 1});
  viewport->SetAnchorMax({0, 1});
  viewport->SetSizeDelta({300, 500});
  list.UpdateData(MakeItems(100));
  Frames(1);
  EXPECT_FLOAT_EQ(content->GetRect().width, 300);
}

// No frame runs between the calls, so the velocities show what ScrollToIndex does immediately: a
// negative index leaves the motion alone, and a valid one stops it before animating.
TEST_F(ScrollableTest, ScrollToANegativeIndexLeavesAMovingListAlone) {
  Vantor_UIScrollable& list = MakeRows(kHorizontal);
  list.UpdateData(MakeItems(100));
  scroll->SetVelocity(Forward(600));
  list.ScrollToIndex(-1);
  EXPECT_EQ(scroll->Velocity(), Forward(600));
  list.ScrollToIndex(3);
  EXPECT_EQ(scroll->Velocity(), engine::Vector2{});
}

// What is missing, for the list and the grid, and what each then says.
struct MissingCase {
  bool grid;
  // True means present, so the false one is the part the case leaves out.
  bool rowTemplate, container, layout;
  const char* message;
};

class MissingSetupTest : public ListTest, public testing::WithParamInterface<MissingCase> {};

TEST_P(MissingSetupTest, LogsWhatIsMissingAndBuildsNoRow) {
  const MissingCase& c = GetParam();
  Vantor_UIScrollable& list =
      c.grid ? MakeList<Vantor_UIScrollableGrid>({300, 300}, true) : MakeList({300, 300}, true);
  if (c.layout && c.grid) content->GetGameObject().AddComponent<engine::GridLayoutGroup>();
  if (c.layout && !c.grid) content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
  if (c.rowTemplate) UseRows(list, {100, 100});
  // Kept because the scroll view may lose its content on the next line, while the children still
  // have to be counted.
  engine::RectTransform* holder = content;
  if (!c.container) scroll->SetContent(nullptr);

  // SetData only hands over the items; Initialize is called separately so that its result can be
  // checked.
  list.SetData(MakeItems(10));
  EXPECT_FALSE(list.Initialize());
  EXPECT_TRUE(engine::Log::Contains(c.message));
  EXPECT_TRUE(list.GetContents().empty());
  EXPECT_EQ(holder->GetTransform().ChildCount(), 0);
  EXPECT_EQ(draws, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingSetupTest,
    testing::Values(MissingCase{false, false, true, true, "Prefab not set"},
                    MissingCase{false, true, false, true, "container not set"},
                    MissingCase{false, true, true, false, "Layout Group Not Set"},
                    MissingCase{true, true, true, false, "Grid Layout Group Not Set"},
                    MissingCase{true, false, true, true, "Prefab not set"}));

// Data that is not a collection is refused when the call is compiled.
template <typename Data>
constexpr bool kTakes = requires(Vantor_UIScrollable& list, Data data) {
  list.SetData(data);
};
static_assert(kTakes<Items> && !kTakes<int>);

}  // namespace
}  // namespace lists_testing
