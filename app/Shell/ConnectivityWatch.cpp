/*
 * Sends the app to the no-network screen when the platform reports no reachability.
 */
#include "app/Shell/ConnectivityWatch.h"

#include "app/Shell/SceneNames.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"

namespace Shell {

bool ConnectivityWatch::Apply() {
  // Only NotReachable counts, so a mobile data connection passes as well as Wi-Fi.
  if (engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable) {
    return false;
  }
  engine::SceneManager::LoadScene(Scenes::kNoNet);
  return true;
}

}  // namespace Shell
