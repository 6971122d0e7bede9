/*
 * Recycles a grid's cells one whole line at a time. CalculateContentHolder measures the cell step
 * and the line counts, and SetViewPortSize turns them into the content's length and the number of
 * cells to make. On an update, OnUpdate takes the first and last lines of _objList and hands them
 * to RecycleForward or RecycleBackward, which move, rename and redraw a line that has left the
 * view. Both rely on _objList being in screen order and on an active cell's name being its data
 * index.
 */
#include "app/Support/UIHelperScripts/Vantor_UIScrollableGrid.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "app/Support/Extensions/Vantor_ComponentExtensions.h"
#include "app/Support/Utils/Vantor_Utilities.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Support::UIHelperScripts {

using Extensions::AnchorPresets;
using Extensions::Vantor_ComponentExtensions;
using Grid = engine::GridLayoutGroup;

namespace {

// Lines of perLine cells that hold count cells.
float LinesFor(int count, int perLine) {
  // A part-filled line takes a full line's space: 10 cells at 4 per line give ceil(2.5) = 3. With
  // no cells per line the answer is 0, which avoids a division by zero.
  return perLine > 0 ? std::ceil(static_cast<float>(count) / static_cast<float>(perLine)) : 0;
}

// The name of the first (or last) active cell, if any.
template <typename Iterator>
std::optional<int> ActiveIndex(Iterator begin, Iterator end) {
  for (; begin != end; ++begin) {
    engine::RectTransform* cell = *begin;
    if (cell->GetGameObject().ActiveSelf())
      return Extensions::Vantor_Utilities::ToInt(cell->GetGameObject().GetName());
  }
  return std::nullopt;
}

}  // namespace

Vantor_UIScrollableGrid& Vantor_UIScrollableGrid::SetDir(int moveDir) {
  _dir = moveDir;
  return *this;
}

Grid& Vantor_UIScrollableGrid::GetGridLayoutGroup() {
  if (!gridLayoutgroup) {
    engine::GameObject& content = Content().GetGameObject();
    auto* own = content.GetComponent<Grid>();
    gridLayoutgroup = own ? own : content.AddComponent<Grid>();
  }
  return *gridLayoutgroup;
}

bool Vantor_UIScrollableGrid::DoNullChecks() {
  // The grid is looked up directly because GetGridLayoutGroup would add a missing one, and the
  // check could then not report it.
  const engine::RectTransform* content = GetScrollView().Content();
  return CheckSetup(content ? content->GetGameObject().GetComponent<Grid>() : nullptr,
                    "Grid Layout Group Not Set");
}

void Vantor_UIScrollableGrid::CalculateContentHolder() {
  const Grid& grid = GetGridLayoutGroup();
  _spacing = grid.Spacing();
  _elementWidth = grid.CellSize().x + _spacing.x;
  _elementHeight = grid.CellSize().y + _spacing.y;
  const engine::Rect view = ViewArea();
  const int fittingColumns = Fitting(view.width, _elementWidth);
  const int fittingRows = Fitting(view.height, _elementHeight);
  const bool vertical = IsVertical();
  const Grid::Constraint fixedCount =
      vertical ? Grid::Constraint::FixedColumnCount : Grid::Constraint::FixedRowCount;
  // -1 marks a grid without a fixed count across the scroll direction; the fitting number is then
  // used for that axis.
  const int count = grid.GetConstraint() == fixedCount ? grid.ConstraintCount() : -1;
  _numberOfColumns = vertical && count > 0 ? count : fittingColumns;
  _numberOfRows = !vertical && count > 0 ? count : fittingRows;
}

int Vantor_UIScrollableGrid::SetViewPortSize() {
  engine::RectTransform& content = Content();
  Grid& grid = GetGridLayoutGroup();
  const engine::Vector2 size = content.SizeDelta();
  if (IsVertical()) {
    Vantor_ComponentExtensions::SetAnchor(content, AnchorPresets::HorStretchTop);
    content.SetSizeDelta({size.x, _elementHeight * LinesFor(_totalObjects, _numberOfColumns)});
    grid.SetStartAxis(Grid::Axis::Horizontal);
    // With 6 fitting rows, a buffer of 5 and 3 columns this makes (6 + 5) * 3 = 33 cells, a whole
    // number of lines.
    return (_numberOfRows + _objectBuffer) * _numberOfColumns;
  }
  Vantor_ComponentExtensions::SetAnchor(content, AnchorPresets::VertStretchLeft);
  content.SetSizeDelta({_elementWidth * LinesFor(_totalObjects, _numberOfRows), size.y});
  grid.SetStartAxis(Grid::Axis::Vertical);
  return (_numberOfColumns + _objectBuffer) * _numberOfRows;
}

int Vantor_UIScrollableGrid::LineLength() {
  return IsVertical() ? _numberOfColumns : _numberOfRows;
}

void Vantor_UIScrollableGrid::OnUpdate() {
  if (!BeginUpdate(&GetGridLayoutGroup())) return;
  const int k = LineLength();
  // With fewer cells than one line, size() - k below would wrap around, as the size is unsigned.
  if (k <= 0 || std::cmp_less(_objList.size(), k)) return;
  Cells first, last;
  for (int j = 0; j < k; ++j) {
    first.push_back(_objList[j].Get());
    last.push_back(_objList[_objList.size() - k + j].Get());
  }
  _dir == -1 ? RecycleForward(first, last) : RecycleBackward(first, last);
}

// The top (or left) line moves past the bottom (or right) one.
void Vantor_UIScrollableGrid::RecycleForward(const Cells& first, const Cells& last) {
  if (!AllOutOfView(first)) return;
  const std::optional<int> lastActive = ActiveIndex(last.rbegin(), last.rend());
  // Numbering continues after the last active cell. With 10 items in 4 columns, a last line of 4
  // to 7 gives start 8; once 8 and 9 are showing, start is 10 and nothing more moves.
  const int start = lastActive ? *lastActive + 1 : 0;
  if (start >= _totalObjects) return;
  std::vector<engine::Vector2> after;
  for (engine::RectTransform* cell : last) after.push_back(cell->AnchoredPosition());
  const bool vertical = IsVertical();
  for (std::size_t j = 0; j < first.size(); ++j) {
    engine::RectTransform& cell = *first[j];
    const engine::Vector2 own = cell.AnchoredPosition();
    cell.SetAnchoredPosition(vertical ? engine::Vector2{own.x, after[j].y - _elementHeight}
                                      : engine::Vector2{after[j].x + _elementWidth, own.y});
    Show(cell, start + static_cast<int>(j));
  }
  // The moved line goes to the back of _objList, so the next update again finds the outer lines at
  // its two ends.
  std::rotate(_objList.begin(), _objList.begin() + static_cast<std::ptrdiff_t>(first.size()),
              _objList.end());
}

// The bottom (or right) line moves before the top (or left) one.
void Vantor_UIScrollableGrid::RecycleBackward(const Cells& first, const Cells& last) {
  if (!AllOutOfView(last)) return;
  const std::optional<int> firstActive = ActiveIndex(first.begin(), first.end());
  const int start = firstActive ? *firstActive - 1 : 0;
  if (start < 0) return;
  std::vector<engine::Vector2> before;
  for (engine::RectTransform* cell : first) before.push_back(cell->AnchoredPosition());
  const bool vertical = IsVertical();
  const int k = static_cast<int>(last.size());
  // Filled from the end, since start is the index just before the first active cell: with k = 4
  // and a first line from 4, start is 3 and the cells get 3, 2, 1, 0.
  for (int j = k - 1; j >= 0; --j) {
    engine::RectTransform& cell = *last[j];
    const engine::Vector2 own = cell.AnchoredPosition();
    cell.SetAnchoredPosition(vertical ? engine::Vector2{own.x, before[j].y + _elementHeight}
                                      : engine::Vector2{before[j].x - _elementWidth, own.y});
    Show(cell, start - (k - 1 - j));
  }
  std::rotate(_objList.begin(), _objList.end() - k, _objList.end());
}

void Vantor_UIScrollableGrid::Show(engine::RectTransform& cell, int index) {
  Rename(cell, index);
  const bool inData = index >= 0 && index < _totalObjects;
  // A cell outside the data is kept but switched off, so lines stay complete and ActiveIndex
  // passes over it.
  cell.GetGameObject().SetActive(inData);
  if (inData) Fill(index, cell.GetGameObject());
}

bool Vantor_UIScrollableGrid::AllOutOfView(const Cells& cells) {
  return std::ranges::none_of(cells,
                              [this](engine::RectTransform* cell) { return IsVisible(*cell); });
}

}  // namespace Support::UIHelperScripts
