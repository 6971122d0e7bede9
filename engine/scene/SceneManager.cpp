/*
 * Forwards scene queries to the world or engine that is current when the call is made, so no scene
 * state is kept here. World::Current throws if no world is in use.
 */
#include "engine/scene/SceneManager.h"

#include "engine/app/Engine.h"

namespace engine {

SceneLoader& SceneManager::Loader() {
  return Engine::Current().Scenes();
}

Scene* SceneManager::GetActiveScene() {
  return World::Current().ActiveScene();
}

void SceneManager::SetActiveScene(Scene& scene) {
  World::Current().SetActiveScene(scene);
}

int SceneManager::SceneCount() {
  return static_cast<int>(World::Current().Scenes().size());
}

Scene* SceneManager::GetSceneAt(int index) {
  const auto& scenes = World::Current().Scenes();
  // An index outside the list gives null instead of an error.
  if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
  return scenes[static_cast<std::size_t>(index)].get();
}

}  // namespace engine
