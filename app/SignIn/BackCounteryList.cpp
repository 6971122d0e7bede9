/*
 * On back, hides CounteryCodeSC and shows CounteryNameSC, skipping an unset reference.
 */
#include "app/SignIn/BackCounteryList.h"

#include "engine/scene/GameObject.h"

namespace SignIn {

void BackCounteryList::OnBack() {
  Show(CounteryCodeSC, false);
  Show(CounteryNameSC, true);
}

}  // namespace SignIn
