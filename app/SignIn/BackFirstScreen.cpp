/*
 * On back, shows CountryListAndName and hides nothing itself.
 */
#include "app/SignIn/BackFirstScreen.h"

#include "engine/scene/GameObject.h"

namespace SignIn {

void BackFirstScreen::OnBack() {
  Show(CountryListAndName, true);
}

}  // namespace SignIn
