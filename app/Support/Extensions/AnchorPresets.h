/*
 * Gives each anchor preset a fixed number and a table row with its name. The numbers run from 0
 * without gaps because SetAnchor in Vantor_ComponentExtensions uses them as indexes into its table
 * of anchor ranges, so renumbering or reordering here changes which range a preset gets.
 */
#pragma once

#include "app/Support/Utils/EnumTable.h"

namespace Support::Extensions {

// Where a UI rectangle is anchored in its parent; BottonCenter keeps its historic spelling.
enum class AnchorPresets {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottonCenter = 7,
  BottomRight = 8,
  BottomStretch = 9,
  VertStretchLeft = 10,
  VertStretchRight = 11,
  VertStretchCenter = 12,
  HorStretchTop = 13,
  HorStretchMiddle = 14,
  HorStretchBottom = 15,
  StretchAll = 16,
};

template <>
struct EnumTable<AnchorPresets> {
  using E = AnchorPresets;
  // A static_assert beside the anchor ranges compares their count with this table's, so a row
  // added here without a range stops the build.
  static constexpr EnumEntry<E> entries[] = {
      {E::TopLeft, "TopLeft", ""},
      {E::TopCenter, "TopCenter", ""},
      {E::TopRight, "TopRight", ""},
      {E::MiddleLeft, "MiddleLeft", ""},
      {E::MiddleCenter, "MiddleCenter", ""},
      {E::MiddleRight, "MiddleRight", ""},
      {E::BottomLeft, "BottomLeft", ""},
      {E::BottonCenter, "BottonCenter", ""},
      {E::BottomRight, "BottomRight", ""},
      {E::BottomStretch, "BottomStretch", ""},
      {E::VertStretchLeft, "VertStretchLeft", ""},
      {E::VertStretchRight, "VertStretchRight", ""},
      {E::VertStretchCenter, "VertStretchCenter", ""},
      {E::HorStretchTop, "HorStretchTop", ""},
      {E::HorStretchMiddle, "HorStretchMiddle", ""},
      {E::HorStretchBottom, "HorStretchBottom", ""},
      {E::StretchAll, "StretchAll", ""},
  };
};

}  // namespace Support::Extensions
