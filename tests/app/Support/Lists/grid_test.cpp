/*
 * Tests that a scrolling grid reuses its cells in whole lines of three. MakeGrid adds the layout
 * group to the content before it passes in data, and the tests then scroll at constant speed and
 * read the cells back through Lines. Lines turns each row of cells into one string and checks
 * positions and texts on the way, so a single comparison covers order, placement and visibility.
 */
#include <gtest/gtest.h>

#include "app/Support/UIHelperScripts/Vantor_UIScrollableGrid.h"
#include "engine/ui/GridLayoutGroup.h"
#include "tests/app/Support/Lists/ListFixture.h"

namespace lists_testing {
namespace {

using Support::UIHelperScripts::Vantor_UIScrollableGrid;

// Three fixed columns of 80 x 80 cells, 10 apart, in a view one line high: 6 lines of cells.
class GridTest : public ListTest {
 protected:
  Vantor_UIScrollableGrid& MakeGrid(int items) {
    Vantor_UIScrollableGrid& grid = MakeList<Vantor_UIScrollableGrid>({300, 90}, true);
    auto* layout = content->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize({80, 80});
    layout->SetSpacing({10, 10});
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(3);
    UseRows(grid, {80, 80});
    grid.UpdateData(MakeItems(items));
    return grid;
  }
  // Each line of three: its names, in place side by side at one height, drawn when active.
  static std::vector<std::string> Lines(const Vantor_UIScrollable::RowList& cells) {
    // The number of cells must be a multiple of three, as with the pool of 18, because the inner
    // loop reads a full line each time.
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < cells.size(); i += 3) {
      std::string line;
      for (std::size_t j = i; j < i + 3; ++j) {
        engine::RectTransform& cell = *cells[j];
        EXPECT_EQ(cell.AnchoredPosition().y, cells[i]->AnchoredPosition().y);
        EXPECT_FLOAT_EQ(cell.AnchoredPosition().x - cells[i]->AnchoredPosition().x,
                        90.0f * static_cast<float>(j - i));
        const bool active = cell.GetGameObject().ActiveSelf();
        if (active) {
          EXPECT_EQ(Text(cell), "item" + cell.GetGameObject().GetName());
        }
        line += (j > i ? " " : "") + cell.GetGameObject().GetName() + (active ? "" : "(off)");
      }
      lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(GridTest, ContentHoldsWholeLinesAndOnlyTheCellsNeeded) {
  Vantor_UIScrollableGrid& grid = MakeGrid(7);
  // Seven items need three lines, and each takes 80 for the cell plus 10 for spacing.
  EXPECT_FLOAT_EQ(content->GetRect().height, 3 * 90);
  EXPECT_EQ(grid.GetContents().size(), 7u);
  EXPECT_EQ(grid.GetGridLayoutGroup().StartAxis(), engine::GridLayoutGroup::Axis::Horizontal);
}

TEST_F(GridTest, RecyclesWholeLinesAndSwitchesOffCellsPastTheData) {
  Vantor_UIScrollableGrid& grid = MakeGrid(20);
  ASSERT_EQ(grid.GetContents().size(), 18u);
  Scroll({0, 600}, 120);  // 1200 units: past the 7 lines of 20 items
  EXPECT_EQ(Lines(grid.GetContents()),
            (std::vector<std::string>{"3 4 5", "6 7 8", "9 10 11", "12 13 14", "15 16 17",
                                      "18 19 20(off)"}));

  // Scrolls back by the same distance. No name may carry the off mark now, so the cell switched
  // off at the end must be active again.
  Scroll({0, -600}, 120);
  EXPECT_EQ(
      Lines(grid.GetContents()),
      (std::vector<std::string>{"0 1 2", "3 4 5", "6 7 8", "9 10 11", "12 13 14", "15 16 17"}));
  EXPECT_TRUE(grid.GetContents().front()->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace lists_testing
