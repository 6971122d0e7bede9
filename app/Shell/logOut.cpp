/*
 * Signs out of Facebook, overwrites the stored login and quits the application, all within
 * OnEnable.
 */
#include "app/Shell/logOut.h"

#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/app/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "services/Services.h"

namespace Shell {

void logOut::OnEnable() {
  using engine::Prefs;
  services::Services::Current().Get<services::FacebookSdk>().LogOut();
  // The login kind is reset to a single space, not to an empty string like the other keys.
  Prefs::SetString(Keys::kLoginWith, " ");
  Prefs::SetString(Keys::kUid, "");
  Prefs::SetString(Keys::kToken, "");
  Prefs::SetString(Keys::kPhoneNumber, "");
  // The cleared values are saved before Quit, since the process may end there.
  Prefs::Save();
  engine::SceneManager::LoadScene(Scenes::kLogout);
  engine::Application::Quit();
}

}  // namespace Shell
