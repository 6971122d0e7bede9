/*
 * Changes scenes asynchronously behind an optional spinner. The public methods differ only in how
 * they name the scene and all end in Change, which prepares at once and leaves the waiting,
 * loading and hiding to the Perform routine.
 */
#include "app/Support/UIHelperScripts/Vantor_UISceneLoader.h"

#include <utility>

#include "app/Support/Extensions/Vantor_EnumeratorExtensions.h"
#include "app/Support/UIHelperScripts/EScenes.h"
#include "engine/routines/Waits.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Support::UIHelperScripts {

namespace {

std::string ActiveSceneName() {
  const engine::Scene* active = engine::SceneManager::GetActiveScene();
  return active ? active->GetName() : std::string();
}

}  // namespace

void Vantor_UISceneLoader::Awake() {
  Claim(*this);
  Vantor_UILoaderBase::Awake();
}

void Vantor_UISceneLoader::LoadScene(const std::string& sceneName, bool showLoader) {
  const bool toSplash =
      sceneName == Extensions::Vantor_EnumeratorExtensions::GetDescription(EScenes::Splash);
  // The name is captured by copy: LoadPreviousScene passes PreviousSceneName itself, which Change
  // overwrites before the load runs.
  Change(toSplash, showLoader,
         [sceneName] { return engine::SceneManager::LoadSceneAsync(sceneName); });
}

void Vantor_UISceneLoader::LoadSceneIndex(int index, bool showLoader) {
  // Index 0 counts as the splash scene, like the name test in LoadScene.
  Change(index == 0, showLoader, [index] { return engine::SceneManager::LoadSceneAsync(index); });
}

void Vantor_UISceneLoader::LoadPreviousScene(bool showLoader) {
  LoadScene(PreviousSceneName, showLoader);
}

void Vantor_UISceneLoader::ReloadCurrentScene(bool showLoader) {
  LoadScene(ActiveSceneName(), showLoader);
}

void Vantor_UISceneLoader::Change(bool toSplash, bool showLoader, SceneLoad load) {
  if (toSplash) engine::Destroy(engine::GameObject::Find("PersistantSingletons"));
  if (showLoader) StartLoader();
  // Read before the routine starts, while the scene being left is still the active one.
  PreviousSceneName = ActiveSceneName();
  StartRoutine(Perform(std::move(load)));
}

// Taken by value, so the load function lives in the coroutine's frame across the waits.
engine::Routine Vantor_UISceneLoader::Perform(SceneLoad load) {
  co_await engine::WaitForSeconds{kLoadDelay};
  co_await load();
  co_await engine::WaitForEndOfFrame{};
  // Also reached when no spinner was asked for.
  StopLoader(false);
}

}  // namespace Support::UIHelperScripts
