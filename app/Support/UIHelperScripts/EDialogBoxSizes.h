/*
 * Six pop-up sizes, three portrait and three landscape, which the EnumTable specialisation ties to
 * a name and a margin text.
 */
#pragma once

#include "app/Support/Utils/EnumTable.h"

namespace Support::UIHelperScripts {

// Pop-up box sizes; each description holds the margins "width|height" left free on the canvas.
enum class EDialogBoxSizes : int {
  Small_Portait = 0,
  Medium_Portrait = 1,
  Large_Portrait = 2,
  Small_Landscape = 3,
  Medium_Landscape = 4,
  Large_Landscape = 5,
};

}  // namespace Support::UIHelperScripts

template <>
struct Support::Extensions::EnumTable<Support::UIHelperScripts::EDialogBoxSizes> {
  using E = Support::UIHelperScripts::EDialogBoxSizes;
  // Within an orientation a larger box leaves smaller margins: the landscape widths go from 1000
  // through 650 to 350.
  static constexpr EnumEntry<E> entries[] = {
      {E::Small_Portait, "Small_Portait", "200|250"},
      {E::Medium_Portrait, "Medium_Portrait", "150|175"},
      {E::Large_Portrait, "Large_Portrait", "100|25"},
      {E::Small_Landscape, "Small_Landscape", "1000|150"},
      {E::Medium_Landscape, "Medium_Landscape", "650|100"},
      {E::Large_Landscape, "Large_Landscape", "350|50"},
  };
};
