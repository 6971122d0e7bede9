#pragma once

#include <span>
#include <vector>

namespace Games::BlockPuzzle {

struct BoardCell {
  int row = 0;
  int column = 0;
  bool operator==(const BoardCell&) const = default;
};

// What one placement did: the rows and columns it filled, and every cell they emptied.
struct BoardClearing {
  std::vector<int> rows;
  std::vector<int> columns;
  std::vector<BoardCell> cells;
  int Lines() const { return static_cast<int>(rows.size() + columns.size()); }
};

// The rules of the square board: a shape, given as cells relative to its own top-left, fits at
// an anchor when every cell lands on the board on an empty one; placing it empties every row
// and column it completes.
class BoardGrid {
 public:
  explicit BoardGrid(int size);

  int Size() const { return size_; }
  bool IsFilled(BoardCell cell) const;
  bool Fits(std::span<const BoardCell> shape, BoardCell anchor) const;
  bool FitsAnywhere(std::span<const BoardCell> shape) const;
  // The anchors where the shape fits, row by row.
  std::vector<BoardCell> Anchors(std::span<const BoardCell> shape) const;
  // Places a shape that fits and clears what it completes.
  BoardClearing Place(std::span<const BoardCell> shape, BoardCell anchor);
  // Lines a placement would complete, without placing.
  int LinesCompletedBy(std::span<const BoardCell> shape, BoardCell anchor) const;

 private:
  bool OnBoard(BoardCell cell) const;
  std::vector<bool>::reference At(BoardCell cell);
  bool RowFull(int row) const;
  bool ColumnFull(int column) const;

  int size_;
  std::vector<bool> filled_;
};

}  // namespace Games::BlockPuzzle
