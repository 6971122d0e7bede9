#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Support/UIHelperScripts/OverlayInstance.h"
#include "app/Support/UIHelperScripts/Vantor_UILoaderBase.h"
#include "engine/routines/Routine.h"

namespace engine {
class SceneLoadOperation;
}

namespace Support::UIHelperScripts {

// Changes scenes behind a spinner drawn above every other overlay. It lives on across the
// change it performs, so it can hide itself once the new scene is in.
class Vantor_UISceneLoader : public Vantor_UILoaderBase,
                             public OverlayInstance<Vantor_UISceneLoader> {
 public:
  static constexpr const char* kContainerName = "UISceneLoaderContainer";
  static constexpr const char* kTemplatePath = "Loaders/UISceneLoader";
  static constexpr bool kSpawnedByInstance = false;
  static constexpr float kLoadDelay = 0.5f;

  std::string PreviousSceneName;

  Vantor_UISceneLoader() : Vantor_UILoaderBase(2000) {}

  void Awake() override;
  // Loading the splash scene first tears down every persistent singleton.
  void LoadScene(const std::string& sceneName, bool showLoader = true);
  void LoadSceneIndex(int index, bool showLoader = true);
  void LoadPreviousScene(bool showLoader = true);
  void ReloadCurrentScene(bool showLoader = true);

 private:
  using SceneLoad = std::function<std::shared_ptr<engine::SceneLoadOperation>()>;
  void Change(bool toSplash, bool showLoader, SceneLoad load);
  engine::Routine Perform(SceneLoad load);
};

}  // namespace Support::UIHelperScripts
