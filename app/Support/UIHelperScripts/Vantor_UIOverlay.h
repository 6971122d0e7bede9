#pragma once

#include "app/Support/UIHelperScripts/Vantor_UIPanel.h"

namespace Support::UIHelperScripts {

// A panel drawn above the scenes' own canvases, at its own sorting order.
class Vantor_UIOverlay : public Vantor_UIPanel {
 public:
  int CriticalLayerSortingOrder;

 protected:
  explicit Vantor_UIOverlay(int sortingOrder) : CriticalLayerSortingOrder(sortingOrder) {}
  // Puts the canvas found by GetCanvas at CriticalLayerSortingOrder, when there is one.
  void RaiseCanvas();
};

}  // namespace Support::UIHelperScripts
