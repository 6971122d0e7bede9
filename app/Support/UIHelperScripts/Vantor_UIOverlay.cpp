/*
 * Applies the overlay's sorting order to its canvas; a changed CriticalLayerSortingOrder shows at
 * the next RaiseCanvas call.
 */
#include "app/Support/UIHelperScripts/Vantor_UIOverlay.h"

#include "engine/ui/Canvas.h"

namespace Support::UIHelperScripts {

void Vantor_UIOverlay::RaiseCanvas() {
  if (engine::Canvas* canvas = GetCanvas()) canvas->SetSortingOrder(CriticalLayerSortingOrder);
}

}  // namespace Support::UIHelperScripts
