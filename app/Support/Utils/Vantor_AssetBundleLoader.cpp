/*
 * Loads the configured scene and resource bundles side by side and then opens one scene out of
 * them. Start launches a routine that counts the expected loads, starts them all and waits frame
 * by frame while completion callbacks lower the count. Only then does it pick the entry scene, so
 * the bundle lists are full by that time.
 */
#include "app/Support/Utils/Vantor_AssetBundleLoader.h"

#include <stdexcept>
#include <utility>

#include "engine/app/Application.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleCreateRequest.h"
#include "engine/core/Log.h"

namespace Support::Utils::AssetBundle::Utils {
namespace {

using BundleList = std::vector<std::shared_ptr<engine::AssetBundle>>;

// Each bundle's scene paths, bundle after bundle; a bundle that did not load stops the walk.
std::vector<std::pair<const engine::AssetBundle*, std::string>> ScenePaths(
    const BundleList& bundles) {
  std::vector<std::pair<const engine::AssetBundle*, std::string>> paths;
  for (const auto& bundle : bundles) {
    if (!bundle) throw std::runtime_error("a scene bundle did not load");
    // The raw pointer is borrowed from the list, which must keep its bundles while the paths are
    // in use.
    for (auto& path : bundle->GetAllScenePaths()) paths.emplace_back(bundle.get(), std::move(path));
  }
  return paths;
}

}  // namespace

void Vantor_AssetBundleLoader::Start() {
  LoadAssetsAndStart();
}

void Vantor_AssetBundleLoader::LoadAssetsAndStart() {
  StartRoutine(LoadAssetBundles());
}

std::filesystem::path Vantor_AssetBundleLoader::BundleFolder(const GameSettings& settings) {
  const std::filesystem::path folder = engine::Application::StreamingAssetsPath();
  return settings.InStreamingAsset ? folder / "Android" : folder;
}

engine::Routine Vantor_AssetBundleLoader::LoadAssetBundles() {
  // Set before the first load starts, because each completion subtracts one. With no names
  // configured the wait is skipped.
  pending_ = static_cast<int>(_assetBundleName_Scenes.size() + _assetBundleName_Resources.size());
  const std::filesystem::path folder = BundleFolder(GameSettings::Instance());
  for (const auto& name : _assetBundleName_Scenes)
    StartLoad(folder / name, &Vantor_AssetBundleLoader::_sceneAssetBundles);
  for (const auto& name : _assetBundleName_Resources)
    StartLoad(folder / name, &Vantor_AssetBundleLoader::_resourcesAssetBundle);
  while (pending_ > 0) co_await engine::NextFrame{};
  LoadEntryScene();
}

// The member pointer selects which list receives the bundle. Lists fill in the order loads finish,
// which need not be the configured order.
void Vantor_AssetBundleLoader::StartLoad(const std::filesystem::path& file, BundleList Vantor_AssetBundleLoader::*into) {
  engine::AssetBundle::LoadFromFileAsync(file)->OnCompleted(
      [self = engine::Ref<Vantor_AssetBundleLoader>(this), into](
          engine::AssetBundleCreateRequest& request) {
        // The component may be gone by the time a load completes, so the reference is tested
        // before it is used.
        if (!self) return;
        (self.Get()->*into).push_back(request.Bundle());
        --self->pending_;
      });
}

void Vantor_AssetBundleLoader::LoadEntryScene() {
  try {
    const auto paths = ScenePaths(_sceneAssetBundles);
    if (paths.empty()) throw std::runtime_error("the scene bundles hold no scene path");
    auto chosen = paths.begin();
    // The name matches any part of a scene path, and the first hit wins. Without a name or a hit,
    // the first path found is kept.
    if (!_entrySceneName.empty()) {
      const auto named = std::ranges::find_if(paths, [this](const auto& entry) {
        return entry.second.find(_entrySceneName) != std::string::npos;
      });
      if (named != paths.end()) chosen = named;
    }
    chosen->first->LoadScene(chosen->second, engine::LoadSceneMode::Single);
  } catch (const std::exception& error) {
    // Failures end here as a log entry and a callback, so they do not escape into the routine.
    engine::Log::Error("Failed to load Scene from AssetBundle!, error: {}", error.what());
    if (OnEntrySceneFailed) OnEntrySceneFailed();
  }
}

}  // namespace Support::Utils::AssetBundle::Utils
