#pragma once

#include <vector>

#include "app/Support/UIHelperScripts/Vantor_UIScrollable.h"

namespace engine {
class GridLayoutGroup;
}

namespace Support::UIHelperScripts {

// The recycling list for a grid of cells: a whole line of cells (a row of a vertical grid, a
// column of a horizontal one) moves to the other end at a time.
class Vantor_UIScrollableGrid : public Vantor_UIScrollable {
 public:
  engine::Ref<engine::GridLayoutGroup> gridLayoutgroup;

  Vantor_UIScrollableGrid& SetDir(int moveDir);
  // The content's grid, added when it has none.
  engine::GridLayoutGroup& GetGridLayoutGroup();

 protected:
  int SetViewPortSize() override;
  bool DoNullChecks() override;
  void OnUpdate() override;
  void CalculateContentHolder() override;

 private:
  using Cells = std::vector<engine::RectTransform*>;

  // Cells per line.
  int LineLength();
  void RecycleForward(const Cells& first, const Cells& last);
  void RecycleBackward(const Cells& first, const Cells& last);
  // Activates and redraws the cell for an index inside the data, else switches it off.
  void Show(engine::RectTransform& cell, int index);
  bool AllOutOfView(const Cells& cells);
};

}  // namespace Support::UIHelperScripts
