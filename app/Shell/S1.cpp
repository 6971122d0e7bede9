/*
 * Swiping forward hides this page and activates S2 if it is set.
 */
#include "app/Shell/S1.h"

#include "engine/scene/GameObject.h"

namespace Shell {

void S1::OnSwipeForward() {
  Hide();
  if (S2) S2->SetActive(true);
}

}  // namespace Shell
