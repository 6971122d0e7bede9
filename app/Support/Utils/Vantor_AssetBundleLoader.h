#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Support/Utils/GameSettings.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class AssetBundle;
}

namespace Support::Utils::AssetBundle::Utils {

// Start-up component for builds whose scenes and resources ship as bundles in the
// streaming-assets folder: loads every configured bundle at once, waits for all of them, then
// replaces the scene with the entry scene of the scene bundles.
class Vantor_AssetBundleLoader : public engine::Behaviour {
 public:
  std::vector<std::string> _assetBundleName_Scenes;
  std::vector<std::shared_ptr<engine::AssetBundle>> _sceneAssetBundles;
  std::vector<std::string> _assetBundleName_Resources;
  std::vector<std::shared_ptr<engine::AssetBundle>> _resourcesAssetBundle;
  std::string _entrySceneName;
  // Told after the failure is logged, for a start that must not stay on the loader's scene.
  std::function<void()> OnEntrySceneFailed;

  void Start() override;
  void LoadAssetsAndStart();
  engine::Routine LoadAssetBundles();
  void LoadEntryScene();

  // The streaming-assets folder, or its "Android" sub-folder when the settings say so.
  static std::filesystem::path BundleFolder(const GameSettings& settings);

 private:
  void StartLoad(const std::filesystem::path& file,
                 std::vector<std::shared_ptr<engine::AssetBundle>> Vantor_AssetBundleLoader::*into);

  int pending_ = 0;
};

}  // namespace Support::Utils::AssetBundle::Utils
