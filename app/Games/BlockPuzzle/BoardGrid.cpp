/*
 * Keeps the board as one flat list of flags, row after row, and works out where a shape fits and
 * which lines it completes. Fits is the one test behind Anchors, FitsAnywhere and Place. Place
 * fills the cells, looks for full lines and empties them, while LinesCompletedBy does the same on
 * a copy, so the real board stays as it was.
 */
#include "app/Games/BlockPuzzle/BoardGrid.h"

#include <algorithm>
#include <stdexcept>

namespace Games::BlockPuzzle {

namespace {

BoardCell Offset(BoardCell cell, BoardCell anchor) {
  return {anchor.row + cell.row, anchor.column + cell.column};
}

}  // namespace

BoardGrid::BoardGrid(int size) : size_(size), filled_(static_cast<std::size_t>(size * size)) {
  if (size <= 0) throw std::invalid_argument("BoardGrid: the size must be positive");
}

bool BoardGrid::OnBoard(BoardCell cell) const {
  return cell.row >= 0 && cell.row < size_ && cell.column >= 0 && cell.column < size_;
}

// Checks no bounds, so the cell must be on the board. With a size of 8, row 2 and column 3 give
// entry 19.
std::vector<bool>::reference BoardGrid::At(BoardCell cell) {
  return filled_[static_cast<std::size_t>(cell.row * size_ + cell.column)];
}

// A cell off the board counts as not filled, so Fits has to ask OnBoard as well.
bool BoardGrid::IsFilled(BoardCell cell) const {
  return OnBoard(cell) && filled_[static_cast<std::size_t>(cell.row * size_ + cell.column)];
}

bool BoardGrid::Fits(std::span<const BoardCell> shape, BoardCell anchor) const {
  // Without this an empty shape would fit everywhere, as the loop would find nothing against it.
  if (shape.empty()) return false;
  for (const BoardCell cell : shape) {
    const BoardCell at = Offset(cell, anchor);
    if (!OnBoard(at) || IsFilled(at)) return false;
  }
  return true;
}

std::vector<BoardCell> BoardGrid::Anchors(std::span<const BoardCell> shape) const {
  std::vector<BoardCell> anchors;
  for (int row = 0; row < size_; ++row) {
    for (int column = 0; column < size_; ++column) {
      if (Fits(shape, {row, column})) anchors.push_back({row, column});
    }
  }
  return anchors;
}

bool BoardGrid::FitsAnywhere(std::span<const BoardCell> shape) const {
  return !Anchors(shape).empty();
}

bool BoardGrid::RowFull(int row) const {
  for (int column = 0; column < size_; ++column) {
    if (!IsFilled({row, column})) return false;
  }
  return true;
}

bool BoardGrid::ColumnFull(int column) const {
  for (int row = 0; row < size_; ++row) {
    if (!IsFilled({row, column})) return false;
  }
  return true;
}

BoardClearing BoardGrid::Place(std::span<const BoardCell> shape, BoardCell anchor) {
  // Thrown before any cell changes, so a refused placement leaves the board as it was.
  if (!Fits(shape, anchor)) throw std::invalid_argument("BoardGrid: the shape does not fit there");
  for (const BoardCell cell : shape) At(Offset(cell, anchor)) = true;
  BoardClearing clearing;
  // Every full line is found before any is emptied, so a row and a column that cross both count.
  for (int line = 0; line < size_; ++line) {
    if (RowFull(line)) clearing.rows.push_back(line);
    if (ColumnFull(line)) clearing.columns.push_back(line);
  }
  for (int row = 0; row < size_; ++row) {
    for (int column = 0; column < size_; ++column) {
      // Each cell is tested once, so one where a full row and column cross is listed once: on a
      // board of 8 the two lines give 15 cells, not 16.
      const bool cleared =
          std::find(clearing.rows.begin(), clearing.rows.end(), row) != clearing.rows.end() ||
          std::find(clearing.columns.begin(), clearing.columns.end(), column) !=
              clearing.columns.end();
      if (cleared) {
        At({row, column}) = false;
        clearing.cells.push_back({row, column});
      }
    }
  }
  return clearing;
}

int BoardGrid::LinesCompletedBy(std::span<const BoardCell> shape, BoardCell anchor) const {
  BoardGrid trial = *this;
  return trial.Place(shape, anchor).Lines();
}

}  // namespace Games::BlockPuzzle
