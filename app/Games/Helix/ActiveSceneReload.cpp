#include "app/Games/Helix/ActiveSceneReload.h"

#include "app/Games/Helix/HelixRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Games::Helix {

void ActiveSceneReload::Reload() {
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  if (!scene) return;
  HelixRun::MarkOwnLoad();
  // A scene reached only by its key has no name in the build list to reload by.
  if (scene->BuildIndex() >= 0) {
    engine::SceneManager::LoadScene(scene->GetName());
  } else {
    engine::Addressables::LoadSceneAsync(scene->Key());
  }
}

}  // namespace Games::Helix
