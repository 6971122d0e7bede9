/*
 * Computes how many rows and columns a grid needs and places its children in them. The size
 * queries and SetLayout share the cell-fitting arithmetic, and a flexible grid derives its row
 * count from the width its rectangle has at that moment, so the width must be settled before the
 * height is asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Rounds up, so a part-filled line counts: 7 children at 3 per line give (7 + 2) / 3 = 3 lines.
int CeilDiv(int count, int per) {
  return per > 0 ? (count + per - 1) / per : count;
}

}  // namespace

// As many cells as fit across the group's own rectangle, at least one.
int GridLayoutGroup::FittingCells(int axis) const {
  const float step = Along(cellSize_, axis) + Along(spacing_, axis);
  if (step <= 0) return INT_MAX;
  const float room = Along(Rect().GetRect().Size(), axis) - PaddingAlong(axis);
  // There is one gap fewer than cells, so one spacing is added to the room: 320 with cells of 100
  // and spacing 10 gives 330 / 110 = 3, where 320 / 110 would give 2. The small addend keeps an
  // exact fit from rounding down.
  return std::max(1, Mathf::FloorToInt((room + Along(spacing_, axis) + 0.001f) / step));
}

int GridLayoutGroup::LinesFor(int axis, int children, bool preferred) const {
  const bool fixedHere = (axis == 0) == (constraint_ == Constraint::FixedColumnCount);
  if (constraint_ != Constraint::Flexible)
    return fixedHere ? constraintCount_ : CeilDiv(children, constraintCount_);
  // A flexible grid can shrink to one column but prefers a roughly square shape: 7 children ask
  // for 3 columns.
  if (axis == 0) return preferred ? Mathf::CeilToInt(std::sqrt(static_cast<float>(children))) : 1;
  return CeilDiv(children, FittingCells(0));
}

float GridLayoutGroup::SizeFor(int axis, bool preferred) const {
  const int lines = LinesFor(axis, static_cast<int>(RectChildren().size()), preferred);
  const float step = Along(cellSize_, axis) + Along(spacing_, axis);
  return PaddingAlong(axis) + step * static_cast<float>(lines) - Along(spacing_, axis);
}

void GridLayoutGroup::SetLayout() {
  const auto children = RectChildren();
  const int count = static_cast<int>(children.size());
  // Also keeps the clamps below valid, as their upper bound would otherwise be 0, under the lower
  // bound of 1.
  if (count == 0) return;
  int columns = 1, rows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    columns = constraintCount_;
    rows = std::max(1, CeilDiv(count, columns));
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
    columns = std::max(1, CeilDiv(count, rows));
  } else {
    columns = FittingCells(0);
    rows = FittingCells(1);
  }
  const bool horizontalFirst = startAxis_ == Axis::Horizontal;
  const int perLine = horizontalFirst ? columns : rows;
  // Counts the lines in use, not those that would fit, so that alignment works on the visible
  // block. With 5 children, 3 columns and room for 4 rows, filling horizontally shows 3 columns
  // and 2 rows.
  const int shownColumns = horizontalFirst ? std::clamp(columns, 1, count)
                                           : std::clamp(columns, 1, CeilDiv(count, perLine));
  const int shownRows =
      horizontalFirst ? std::clamp(rows, 1, CeilDiv(count, perLine)) : std::clamp(rows, 1, count);
  const Vector2 required{
      static_cast<float>(shownColumns) * cellSize_.x +
          static_cast<float>(shownColumns - 1) * spacing_.x,
      static_cast<float>(shownRows) * cellSize_.y + static_cast<float>(shownRows - 1) * spacing_.y};
  const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  // Relies on the order of the Corner enum: odd values are right corners and values from 2 up are
  // lower ones. From LowerRight with 3 columns shown, column 0 becomes 2.
  const int corner = static_cast<int>(startCorner_);
  for (int i = 0; i < count; ++i) {
    int column = horizontalFirst ? i % perLine : i / perLine;
    int row = horizontalFirst ? i / perLine : i % perLine;
    if (corner % 2 == 1) column = shownColumns - 1 - column;
    if (corner / 2 == 1) row = shownRows - 1 - row;
    RectTransform& child = *children[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(column),
                      cellSize_.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(row),
                      cellSize_.y);
  }
}

}  // namespace engine
