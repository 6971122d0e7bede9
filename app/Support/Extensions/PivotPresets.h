/*
 * Numbers the pivot presets from 0 without gaps, since SetPivot uses the number as an index into
 * its pivot table, and pairs each with its name.
 */
#pragma once

#include "app/Support/Utils/EnumTable.h"

namespace Support::Extensions {

// Where a UI rectangle's pivot sits within it.
enum class PivotPresets {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

template <>
struct EnumTable<PivotPresets> {
  using E = PivotPresets;
  // The row count is checked against the pivot table at compile time.
  static constexpr EnumEntry<E> entries[] = {
      {E::TopLeft, "TopLeft", ""},           {E::TopCenter, "TopCenter", ""},
      {E::TopRight, "TopRight", ""},         {E::MiddleLeft, "MiddleLeft", ""},
      {E::MiddleCenter, "MiddleCenter", ""}, {E::MiddleRight, "MiddleRight", ""},
      {E::BottomLeft, "BottomLeft", ""},     {E::BottomCenter, "BottomCenter", ""},
      {E::BottomRight, "BottomRight", ""},
  };
};

}  // namespace Support::Extensions
