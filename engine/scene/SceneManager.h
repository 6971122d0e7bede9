/*
 * Lets code load scenes by name, build index or key without holding an engine. Every load goes
 * through Loader, which asks for the current engine's loader anew on each call.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/SceneLoader.h"

namespace engine {

// Static face of the current engine's scenes, as game code calls it.
struct SceneManager {
  static SceneLoader& Loader();
  // This only queues the load; the scenes change when the loader processes its pending loads.
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single) {
    Loader().LoadScene(name, mode);
  }
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single) {
    Loader().LoadScene(buildIndex, mode);
  }
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(
      std::string_view name, LoadSceneMode mode = LoadSceneMode::Single) {
    return Loader().LoadSceneAsync(name, mode);
  }
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(
      int buildIndex, LoadSceneMode mode = LoadSceneMode::Single) {
    return Loader().LoadSceneAsync(buildIndex, mode);
  }
  static Scene* GetActiveScene();
  static void SetActiveScene(Scene& scene);
  static int SceneCount();
  static Scene* GetSceneAt(int index);
  // The event belongs to the current engine's loader, so a subscription stays with that engine.
  static Event<Scene&, LoadSceneMode>& SceneLoaded() { return Loader().SceneLoaded; }
  static Event<Scene&>& SceneUnloaded() { return Loader().SceneUnloaded; }
};

// The addressable-content loader: scenes by key.
struct Addressables {
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(
      std::string_view key, LoadSceneMode mode = LoadSceneMode::Single, bool activateOnLoad = true,
      int priority = 100) {
    // Higher priorities activate first. With activateOnLoad false the load waits at 0.9 until
    // SetAllowSceneActivation(true) is called.
    return SceneManager::Loader().LoadSceneByKeyAsync(key, mode, activateOnLoad, priority);
  }
};

}  // namespace engine
