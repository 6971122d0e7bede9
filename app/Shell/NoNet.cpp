/*
 * Checks reachability on request, then either loads the no-network scene or shows a retry button
 * that leads back to the portal.
 */
#include "app/Shell/NoNet.h"

#include "app/Shell/SceneNames.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

namespace Shell {

void NoNet::OnNonetClicked() {
  engine::SceneManager::LoadScene(Scenes::kPortalIndex);
}

void NoNet::NetChk() {
  const bool reachable =
      engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
  if (!reachable) {
    engine::SceneManager::LoadScene(Scenes::kNoNet);
    if (Retry) Retry->SetActive(false);
    return;
  }
  if (!Retry) return;
  Retry->SetActive(true);
  if (auto* button = Retry->GetComponent<engine::Button>()) {
    // The handler of an earlier check comes off first; otherwise repeated checks would stack
    // handlers and one click would load the portal several times.
    button->onClick.Remove(retryClick_);
    retryClick_ = button->onClick.Add([this] { OnNonetClicked(); });
  }
}

}  // namespace Shell
