#include "app/Shell/Sceanload.h"

#include "app/Shell/ConnectivityWatch.h"
#include "app/Shell/PrefKeys.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace Shell {

void Sceanload::Awake() {
  // An unknown key leaves the loader on screen, still watching the network.
  engine::Addressables::LoadSceneAsync(engine::Prefs::GetString(Keys::kScean),
                                       engine::LoadSceneMode::Single, true, kLoadPriority);
}

void Sceanload::Update() {
  if (Logo) {
    Logo->GetTransform().Rotate({0, 0, kLogoDegreesPerSecond * engine::Time::DeltaTime()});
  }
  ConnectivityWatch::Apply();
}

}  // namespace Shell
