/*
 * Moving either way activates that neighbour if set and hides this page; a click just hides it.
 */
#include "app/Shell/S2.h"

#include "engine/scene/GameObject.h"

namespace Shell {

void S2::OnS2Clicked() {
  Hide();
}

void S2::OnClickedBackS2() {
  if (S1) S1->SetActive(true);
  Hide();
}

void S2::OnSwipeForward() {
  Hide();
  if (S3) S3->SetActive(true);
}

}  // namespace Shell
