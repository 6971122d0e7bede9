// The board's rules: where a shape fits, what a placement clears and scores, and when no move
// is left; and the same rules played by dragging shapes from the tray.
#include "app/Games/BlockPuzzle/Block.h"
#include "app/Games/BlockPuzzle/BlockTimer.h"
#include "app/Games/BlockPuzzle/BoardGrid.h"
#include "app/Games/BlockPuzzle/ScoreManager.h"
#include "tests/app/Games/BlockPuzzle/BlockPuzzleTest.h"

using namespace blockpuzzle_testing;
using Games::BlockPuzzle::BoardCell;
using Games::BlockPuzzle::BoardGrid;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Shapes are lists of offsets from the anchor, the cell that the {0, 0} block lands on.
const std::vector<BoardCell> kSingle = {{0, 0}};
const std::vector<BoardCell> kBigSquare = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1},
                                           {1, 2}, {2, 0}, {2, 1}, {2, 2}};
const std::vector<BoardCell> kCorner = {{0, 0}, {0, 1}, {1, 0}};

// Four big squares in the top left corner: no line is full and no 3 x 3 space is left.
BoardGrid Jammed() {
  // The squares cover rows and columns 0 to 5, so each of those lines holds 6 of its 8 blocks and
  // the free strips beside them are two cells wide.
  BoardGrid grid(8);
  for (const BoardCell anchor : {BoardCell{0, 0}, {0, 3}, {3, 0}, {3, 3}})
    grid.Place(kBigSquare, anchor);
  return grid;
}

}  // namespace

// The big square at {5, 5} ends exactly on the last cell, {7, 7}; at {6, 0} it would need row 8.
// The corner at {3, 3} goes round the filled {4, 4}, while at {3, 4} and {4, 3} one of its blocks
// lands on it. A shape without blocks fits nowhere.
TEST(BoardGrid, AShapeFitsOnlyOnEmptyCellsOnTheBoard) {
  BoardGrid grid(8);
  grid.Place(kSingle, {4, 4});
  struct Case {
    std::vector<BoardCell> shape;
    BoardCell anchor;
    bool fits;
  } cases[] = {
      {kBigSquare, {5, 5}, true}, {kBigSquare, {6, 0}, false}, {kBigSquare, {0, 6}, false},
      {kCorner, {-1, 0}, false},  {kCorner, {3, 3}, true},     {kCorner, {3, 4}, false},
      {kCorner, {4, 3}, false},   {kSingle, {4, 4}, false},    {{}, {0, 0}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(grid.Fits(c.shape, c.anchor), c.fits) << c.anchor.row << "," << c.anchor.column;
}

TEST(BoardGrid, APlacementClearsTheRowAndColumnItCompletesTogether) {
  BoardGrid grid(8);
  // Row 3 and column 5 each get seven blocks and lack only {3, 5}, so no line completes before the
  // placement under test.
  for (int i = 0; i < 8; ++i) {
    if (i != 5) grid.Place(kSingle, {3, i});
    if (i != 3) grid.Place(kSingle, {i, 5});
  }
  grid.Place(kSingle, {0, 0});  // not on either line: stays
  const auto clearing = grid.Place(kSingle, {3, 5});
  EXPECT_THAT(clearing.rows, ElementsAre(3));
  EXPECT_THAT(clearing.columns, ElementsAre(5));
  // Two lines of 8 share the cell {3, 5}, which is listed once: 8 + 8 - 1.
  EXPECT_EQ(clearing.cells.size(), 15u);
  EXPECT_EQ(clearing.Lines(), 2);
  for (int i = 0; i < 8; ++i) {
    EXPECT_FALSE(grid.IsFilled({3, i}));
    EXPECT_FALSE(grid.IsFilled({i, 5}));
  }
  EXPECT_TRUE(grid.IsFilled({0, 0}));
}

TEST(BoardGrid, ABoardWithNoRoomForAShapeHasNoMoveForIt) {
  const BoardGrid grid = Jammed();
  EXPECT_FALSE(grid.FitsAnywhere(kBigSquare));
  EXPECT_THAT(grid.Anchors(kBigSquare), IsEmpty());
  EXPECT_TRUE(grid.FitsAnywhere(kCorner));
  // From {7, 7} only the first block would be on the board.
  EXPECT_THROW(BoardGrid(8).Place(kBigSquare, {7, 7}), std::invalid_argument);
}

TEST(BoardGrid, PointsAreTheBlocksPlusAGrowingBonusPerLine) {
  // The lines cleared together add 10, 20 and 30 in turn: two lines with 3 blocks give 3 + 10 + 20
  // = 33, three lines with 4 blocks give 4 + 60 = 64.
  struct Case {
    int blocks, lines, points;
  } cases[] = {{1, 0, 1}, {5, 1, 15}, {3, 2, 33}, {4, 3, 64}};
  for (const Case& c : cases)
    EXPECT_EQ(Games::BlockPuzzle::GamePlay::PointsFor(c.blocks, c.lines), c.points);
}

class BoardPlayTest : public BlockPuzzleTest {
 protected:
  BoardPlayTest() { Enter(); }
  static bool Filled(int row, int column) {
    return Cell(row, column).GetComponent<Games::BlockPuzzle::Block>()->isFilled;
  }
};

TEST_F(BoardPlayTest, ADroppedShapeFillsItsCellsScoresAndLeavesTheTray) {
  Offer({"Corner Top Left", "Single", "Single"});
  // The shape's blocks go to {2, 3}, {2, 4} and {3, 3}; {3, 4} is the corner it leaves open.
  Drag(*Offered()[0], 2, 3);
  EXPECT_TRUE(Filled(2, 3));
  EXPECT_TRUE(Filled(2, 4));
  EXPECT_TRUE(Filled(3, 3));
  EXPECT_FALSE(Filled(3, 4));
  EXPECT_TRUE(Board()->Grid().IsFilled({3, 3}));
  EXPECT_EQ(Offered().size(), 2u);
  Engine().RunSeconds(0.3);
  EXPECT_EQ(Board()->scoreManager->txtScore->GetText(), "3");
}

TEST_F(BoardPlayTest, AShapeDroppedWhereItDoesNotFitGoesBackToItsSlot) {
  Offer({"Single", "Big Square", "Single"});
  Drag(*Offered()[0], 1, 1);
  // The placed single has left the list, so index 0 is now the big square. The reference is kept
  // to check the same shape after both failed drops.
  Games::BlockPuzzle::ShapeInfo& square = *Offered()[0];
  Drag(square, 0, 0);  // over the single
  Drag(square, 6, 6);  // over the edge
  EXPECT_EQ(Offered().size(), 2u);
  EXPECT_EQ(square.GetTransform().LocalPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(square.GetTransform().LocalScale(), engine::Vector3(0.5f, 0.5f, 1));
  EXPECT_FALSE(Filled(0, 0));
  EXPECT_FALSE(Filled(7, 7));
  // Just the single scored; the two refused drops add nothing.
  EXPECT_EQ(Board()->Score(), 1);
}

TEST_F(BoardPlayTest, FillingARowClearsItForPointsAndTimeAndTheTrayRefillsWhenEmpty) {
  Board()->blockTimer->SetTime(30);
  Offer({"Five Across", "Three Across", "Single"});
  // The first shape fills columns 0 to 4 of row 7 and the second, at index 0 once the first is
  // gone, fills 5 to 7 and completes the row.
  Drag(*Offered()[0], 7, 0);
  Drag(*Offered()[0], 7, 5);
  for (int column = 0; column < 8; ++column) EXPECT_FALSE(Filled(7, column)) << column;
  EXPECT_EQ(Board()->Score(), 5 + 3 + 10);
  // The cleared row adds 5 seconds to the 30 set above; the tolerance covers the frames spent
  // dragging.
  EXPECT_NEAR(Board()->blockTimer->timeRemaining, 35, 0.2);
  // This places the last of the three shapes, and the emptied tray is filled with three new ones.
  Drag(*Offered()[0], 0, 0);
  EXPECT_EQ(Offered().size(), 3u);
}

TEST_F(BoardPlayTest, WhenNoOfferedShapeFitsTheRunEndsAndItsScoreIsLeftForTheHandBack) {
  Offer({"Big Square", "Big Square", "Big Square"});
  Drag(*Offered()[0], 0, 0);
  Drag(*Offered()[0], 0, 3);
  Drag(*Offered()[0], 3, 0);
  // The third drop emptied the tray, so its refill is replaced with known shapes. The next drop
  // gives the same board as Jammed(), and neither big square left in the tray fits.
  Offer({"Big Square", "Big Square", "Big Square"});
  Drag(*Offered()[0], 3, 3);
  ASSERT_TRUE(Board()->IsOver());
  // Four squares of 9 blocks and no cleared line make 36, stored before the game over screen is
  // waited for.
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), 36);
  Engine().RunSeconds(0.7);
  EXPECT_TRUE(Stack().gameOverScreen->ActiveSelf());
  Frames(1);
  EXPECT_EQ(Board(), nullptr);
}
