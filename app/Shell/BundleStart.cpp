/*
 * Builds the start scene that loads the shell's bundle and tells whether that bundle is there.
 */
#include "app/Shell/BundleStart.h"

#include <filesystem>
#include <string>

#include "app/Shell/SceneNames.h"
#include "app/Support/Utils/Vantor_AssetBundleLoader.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Shell {

engine::SceneBuilder BundleStart::Scene() {
  return [](engine::Scene&) {
    auto* loader = engine::GameObject::Create("AssetBundleLoader")
                       ->AddComponent<Support::Utils::AssetBundle::Utils::Vantor_AssetBundleLoader>();
    loader->_assetBundleName_Scenes = {std::string(kBundle)};
    // The entry scene is the sign-in scene, the same one the fallback below opens.
    loader->_entrySceneName = std::string(Scenes::kLogin);
    loader->OnEntrySceneFailed = [] {
      engine::Log::Warning("Starting without the shell's bundle");
      // Falls back to the sign-in scene in the build list, by index, so the app still starts.
      engine::SceneManager::LoadScene(Scenes::kLoginIndex);
    };
  };
}

bool BundleStart::Shipped() {
  // With an error code a missing folder gives false instead of an exception.
  std::error_code error;
  return std::filesystem::is_regular_file(
      std::filesystem::path(engine::Application::StreamingAssetsPath()) / kBundle, error);
}

}  // namespace Shell
