/*
 * Turns a pointer click into onClick, dropping it while not interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*data*/) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
