#pragma once

#include <algorithm>

#include "engine/math/Vector2.h"
#include "engine/scene/UiRevision.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Cells of one size in rows and columns, filled along the start axis from the start corner.
// The column (or row) count is as many as fit, or fixed by the constraint.
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) {
    cellSize_ = size;
    UiRevision::Bump();
  }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) {
    spacing_ = spacing;
    UiRevision::Bump();
  }
  Corner StartCorner() const { return startCorner_; }
  void SetStartCorner(Corner corner) {
    startCorner_ = corner;
    UiRevision::Bump();
  }
  Axis StartAxis() const { return startAxis_; }
  void SetStartAxis(Axis axis) {
    startAxis_ = axis;
    UiRevision::Bump();
  }
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint constraint) {
    constraint_ = constraint;
    UiRevision::Bump();
  }
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count) {
    constraintCount_ = std::max(1, count);
    UiRevision::Bump();
  }

  void SetLayout() override;
  float MinSize(int axis) const override { return SizeFor(axis, false); }
  float PreferredSize(int axis) const override { return SizeFor(axis, true); }

 private:
  // Columns (axis 0) or rows (axis 1) for the given child count.
  int LinesFor(int axis, int children, bool preferred) const;
  int FittingCells(int axis) const;
  float SizeFor(int axis, bool preferred) const;

  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
