/*
 * On back, shows FirstScreen and hides VeriSc, skipping an unset reference.
 */
#include "app/SignIn/BackVeriyScreen.h"

#include "engine/scene/GameObject.h"

namespace SignIn {

void BackVeriyScreen::OnBack() {
  Show(FirstScreen, true);
  Show(VeriSc, false);
}

}  // namespace SignIn
