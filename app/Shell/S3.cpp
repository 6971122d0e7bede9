/*
 * Going back activates S2 if set; a click just hides this page.
 */
#include "app/Shell/S3.h"

#include "engine/scene/GameObject.h"

namespace Shell {

void S3::OnS3Clicked() {
  Hide();
}

void S3::OnBackButtonS3() {
  if (S2) S2->SetActive(true);
  Hide();
}

}  // namespace Shell
