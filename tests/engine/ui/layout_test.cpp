/*
 * Checks where vertical, horizontal and grid layout groups place their children, and how a
 * ContentSizeFitter sizes such a group. Most cases are rows of a table: each builds a group, adds
 * children, runs one frame and compares the resulting cells with the expected ones. Cells are
 * measured from the group's top-left corner with y downwards, so the expected numbers do not
 * depend on where the group lies on screen. The remaining tests cover inactive children, disabled
 * groups and fitting.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

// A child's place in its group: from the group's top-left corner, x right and y down.
struct Cell {
  float x, y, width, height;
  // Compares floats exactly, so expected cells should be values that the layout arithmetic reaches
  // without rounding, such as the whole numbers used here.
  bool operator==(const Cell&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when it prints a mismatch, so it has to stay
// in the same namespace as Cell.
void PrintTo(const Cell& c, std::ostream* out) {
  *out << "(" << c.x << ", " << c.y << ", " << c.width << " x " << c.height << ")";
}

struct Arrangement {
  // Becomes part of the GoogleTest name, so it must be unique in the table and made of letters and
  // digits, without spaces.
  const char* name;
  Vector2 groupSize;
  Vector2 childSize;
  int children;
  // Adds and configures the group component; it is called before the children are made.
  std::function<void(GameObject&)> addGroup;
  std::vector<Cell> expected;
};

// Example with a 200 by 300 group and three 100 by 40 children: the padding leaves 180 by 290.
// From the top left, y is 5, 55 and 105. Centred, the content is 3 * 40 + 2 * 10 = 140 high, so it
// starts at 5 + (290 - 140) / 2 = 80, with x at 10 + (180 - 100) / 2 = 50. With expand, each cell
// gets (290 - 20) / 3 = 90, so the tops are 100 apart; only with control do the children fill
// their 180 by 90 cells.
void Vertical(GameObject& object, TextAnchor alignment, bool expand, bool control) {
  auto* group = object.AddComponent<VerticalLayoutGroup>();
  group->SetPadding({10, 10, 5, 5});
  group->SetSpacing(10);
  group->SetChildAlignment(alignment);
  group->SetChildForceExpandWidth(expand);
  group->SetChildForceExpandHeight(expand);
  group->SetChildControlWidth(control);
  group->SetChildControlHeight(control);
}

// Cells start every 50 + 10 = 60 units, and children take the cell size whatever their own. The
// axis says which way the cells fill first: Horizontal goes along a row, Vertical down a column.
// The count of 2 matters only for the fixed constraints. Flexible goes by the width: in 200 units
// three columns need 170 and fit, while four need 230 and do not.
void Grid(GameObject& object, GridLayoutGroup::Constraint constraint, GridLayoutGroup::Axis axis,
          GridLayoutGroup::Corner corner = GridLayoutGroup::Corner::UpperLeft) {
  auto* grid = object.AddComponent<GridLayoutGroup>();
  grid->SetCellSize({50, 50});
  grid->SetSpacing({10, 10});
  grid->SetConstraint(constraint);
  grid->SetConstraintCount(2);
  grid->SetStartAxis(axis);
  grid->SetStartCorner(corner);
}

class LayoutGroupTest : public ui_test::UiTest {
 protected:
  // Makes a canvas of its own on every call, with the group centred in it.
  RectTransform& MakeGroup(Vector2 size) {
    return MakeRect("Group", MakeCanvas("Canvas")->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                    size);
  }
  // The returned order is the order of creation, which is also the sibling order the groups lay
  // out by, so the results can be matched to expected cells by index.
  std::vector<RectTransform*> AddChildren(RectTransform& group, int count, Vector2 size) {
    std::vector<RectTransform*> children;
    for (int i = 0; i < count; ++i)
      children.push_back(&MakeRect("Child" + std::to_string(i), group.GetGameObject(), {0.5f, 0.5f},
                                   {0.5f, 0.5f}, size));
    return children;
  }
  Cell CellOf(RectTransform& child, RectTransform& group) {
    // Corners 1 and 3 are the top-left and bottom-right ones. Screen y grows upwards, so the y
    // differences are taken the other way round to give downward distances and positive heights.
    const Vector2 origin = Corner(group, 1);
    const Vector2 topLeft = Corner(child, 1);
    const Vector2 bottomRight = Corner(child, 3);
    return {topLeft.x - origin.x, origin.y - topLeft.y, bottomRight.x - topLeft.x,
            topLeft.y - bottomRight.y};
  }
  std::vector<Cell> CellsOf(const std::vector<RectTransform*>& children, RectTransform& group) {
    std::vector<Cell> cells;
    for (RectTransform* child : children) cells.push_back(CellOf(*child, group));
    return cells;
  }
};

// Kept apart from LayoutGroupTest so that the plain TEST_F tests can use the same helpers without
// needing a parameter.
class ArrangementTest : public LayoutGroupTest, public testing::WithParamInterface<Arrangement> {};

using Constraint = GridLayoutGroup::Constraint;
using GridAxis = GridLayoutGroup::Axis;

}  // namespace

// Vertical groups have padding left/right 10, top/bottom 5 and spacing 10; grids have 50 px
// cells, spacing 10 and a constraint count of 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrangementTest,
    testing::Values(
        Arrangement{"VerticalFromTheTopLeft",
                    {200, 300},
                    {100, 40},
                    3,
                    [](GameObject& o) { Vertical(o, TextAnchor::UpperLeft, false, false); },
                    {{10, 5, 100, 40}, {10, 55, 100, 40}, {10, 105, 100, 40}}},
        Arrangement{"VerticalCentred",
                    {200, 300},
                    {100, 40},
                    3,
                    [](GameObject& o) { Vertical(o, TextAnchor::MiddleCenter, false, false); },
                    {{50, 80, 100, 40}, {50, 130, 100, 40}, {50, 180, 100, 40}}},
        Arrangement{"VerticalExpandedCells",
                    {200, 300},
                    {100, 40},
                    3,
                    [](GameObject& o) { Vertical(o, TextAnchor::UpperLeft, true, false); },
                    {{10, 5, 100, 40}, {10, 105, 100, 40}, {10, 205, 100, 40}}},
        Arrangement{"VerticalControlledSizes",
                    {200, 300},
                    {100, 40},
                    3,
                    [](GameObject& o) { Vertical(o, TextAnchor::UpperLeft, true, true); },
                    {{10, 5, 180, 90}, {10, 105, 180, 90}, {10, 205, 180, 90}}},
        Arrangement{"HorizontalMiddleLeft",
                    {300, 100},
                    {50, 40},
                    3,
                    [](GameObject& o) {
                      // No padding is set here, so x starts at 0 and advances by 50 + 10; the
                      // middle alignment gives y = (100 - 40) / 2 = 30.
                      auto* group = o.AddComponent<HorizontalLayoutGroup>();
                      group->SetSpacing(10);
                      group->SetChildAlignment(TextAnchor::MiddleLeft);
                      group->SetChildForceExpandWidth(false);
                      group->SetChildForceExpandHeight(false);
                    },
                    {{0, 30, 50, 40}, {60, 30, 50, 40}, {120, 30, 50, 40}}},
        Arrangement{
            "GridTwoColumns",
            {200, 300},
            {10, 10},
            5,
            [](GameObject& o) { Grid(o, Constraint::FixedColumnCount, GridAxis::Horizontal); },
            {{0, 0, 50, 50}, {60, 0, 50, 50}, {0, 60, 50, 50}, {60, 60, 50, 50}, {0, 120, 50, 50}}},
        Arrangement{
            "GridTwoRowsColumnsFirst",
            {200, 300},
            {10, 10},
            5,
            [](GameObject& o) { Grid(o, Constraint::FixedRowCount, GridAxis::Vertical); },
            {{0, 0, 50, 50}, {0, 60, 50, 50}, {60, 0, 50, 50}, {60, 60, 50, 50}, {120, 0, 50, 50}}},
        Arrangement{
            "GridAsManyColumnsAsFit",
            {200, 300},
            {10, 10},
            5,
            [](GameObject& o) { Grid(o, Constraint::Flexible, GridAxis::Horizontal); },
            {{0, 0, 50, 50}, {60, 0, 50, 50}, {120, 0, 50, 50}, {0, 60, 50, 50}, {60, 60, 50, 50}}},
        Arrangement{"GridFromTheUpperRight",
                    {200, 300},
                    {10, 10},
                    3,
                    [](GameObject& o) {
                      // The start corner mirrors the order within the two columns, not the place
                      // of the block: the first child takes x 60, the second x 0, and the 110 wide
                      // block stays at the group's left.
                      Grid(o, Constraint::FixedColumnCount, GridAxis::Horizontal,
                           GridLayoutGroup::Corner::UpperRight);
                    },
                    {{60, 0, 50, 50}, {0, 0, 50, 50}, {60, 60, 50, 50}}}),
    [](const testing::TestParamInfo<Arrangement>& param) { return param.param.name; });

TEST_P(ArrangementTest, PlacesTheChildren) {
  const Arrangement& a = GetParam();
  RectTransform& group = MakeGroup(a.groupSize);
  a.addGroup(group.GetGameObject());
  const auto children = AddChildren(group, a.children, a.childSize);
  // One frame is enough for the layout to reach the children; before it they still have the size
  // and place MakeRect gave them.
  Frames(1);
  EXPECT_THAT(CellsOf(children, group), testing::ElementsAreArray(a.expected));
}

TEST_F(LayoutGroupTest, InactiveChildrenTakeNoPlace) {
  RectTransform& group = MakeGroup({200, 300});
  Vertical(group.GetGameObject(), TextAnchor::UpperLeft, false, false);
  const auto children = AddChildren(group, 3, {100, 40});
  children[0]->GetGameObject().SetActive(false);
  Frames(1);
  // The second child moves up into the first place at y 5, and the third follows at 5 + 40 + 10 =
  // 55, with no gap left for the inactive one.
  EXPECT_EQ(CellOf(*children[1], group), (Cell{10, 5, 100, 40}));
  EXPECT_EQ(CellOf(*children[2], group), (Cell{10, 55, 100, 40}));
}

TEST_F(LayoutGroupTest, ADisabledGroupLeavesItsChildrenWhereTheyAre) {
  RectTransform& group = MakeGroup({200, 300});
  Vertical(group.GetGameObject(), TextAnchor::UpperLeft, false, false);
  const auto children = AddChildren(group, 2, {100, 40});
  Frames(1);
  group.GetComponent<VerticalLayoutGroup>()->SetEnabled(false);
  const Vector2 moved = children[1]->AnchoredPosition() + Vector2{0, -100};
  children[1]->SetAnchoredPosition(moved);
  // Two frames give a group that was still active the chance to pull the child back, which would
  // show in the check below.
  Frames(2);
  EXPECT_EQ(children[1]->AnchoredPosition(), moved);
  // Enabling alone must bring a new layout, as nothing else changes before the next frame.
  group.GetComponent<VerticalLayoutGroup>()->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(CellOf(*children[1], group), (Cell{10, 55, 100, 40}));
}

TEST_F(LayoutGroupTest, ContentSizeFitterSizesTheGroupToItsChildren) {
  RectTransform& group = MakeGroup({10, 10});
  Vertical(group.GetGameObject(), TextAnchor::UpperLeft, false, false);
  auto* fitter = group.GetGameObject().AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  AddChildren(group, 3, {100, 40});
  Frames(1);
  // Width is the child's 100 plus 20 of padding; height is 3 * 40 + 2 * 10 of spacing + 10 of
  // padding = 150. The group's initial 10 by 10 has no part in it.
  EXPECT_EQ(group.GetRect().Size(), (Vector2{120, 150}));
}

TEST_F(LayoutGroupTest, GridFitterGrowsWithTheRows) {
  RectTransform& group = MakeGroup({110, 10});
  Grid(group.GetGameObject(), Constraint::FixedColumnCount, GridAxis::Horizontal);
  group.GetGameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  AddChildren(group, 7, {10, 10});
  Frames(1);
  // Seven children in two columns need four rows, the last one half full, with three gaps between
  // them: 230.
  EXPECT_FLOAT_EQ(group.GetRect().height, 4 * 50 + 3 * 10);
}
