/*
 * The checks short-circuit, so the canvas groups are asked only about an active control whose own
 * flag is set.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() &&
         CanvasGroup::StateOf(GetGameObject()).interactable;
}

}  // namespace engine
