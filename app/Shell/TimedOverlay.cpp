/*
 * Schedules the hiding once, in Awake, using the delay given to the constructor.
 */
#include "app/Shell/TimedOverlay.h"

#include "engine/scene/GameObject.h"

namespace Shell {

void TimedOverlay::Awake() {
  Invoke(&TimedOverlay::Hide, shownSeconds_);
}

void TimedOverlay::Hide() {
  GetGameObject().SetActive(false);
}

}  // namespace Shell
