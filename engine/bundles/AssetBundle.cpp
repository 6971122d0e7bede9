/*
 * Reads a bundle's files and manifest, at once or on another thread, then serves the files as text
 * assets and the scenes through the scene loader. The constructor indexes the files by path and by
 * path without extension, and mounts the second index in Resources until the destructor removes
 * it. A scene entry either names a registered scene or points to a JSON description, which is kept
 * per engine for the loader's build callback.
 */
#include "engine/bundles/AssetBundle.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/bundles/AssetBundleCreateRequest.h"
#include "engine/bundles/BundleLoads.h"
#include "engine/bundles/SceneDescription.h"

namespace engine {
namespace {

// The described scenes of the bundles loaded in this engine, by scene key. A key is registered
// with the scene loader once; its description is the one last asked for.
struct DescribedScenes {
  // Holds parsed copies, so building a scene does not need its bundle to be alive still.
  std::map<std::string, nlohmann::json, std::less<>> byKey;
};

// "scenes/a.json" gives "a.json", and a path without a slash comes back whole. The result points
// into the argument.
std::string_view FileName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Copies nothing, so the text is valid only while the vector keeps its storage.
std::string_view Text(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(std::filesystem::path file,
                                                                         BundleLimits limits) {
  // The task owns its path and limits, as the caller's may be gone before it runs. An error thrown
  // by ReadContents waits in the future for whoever takes the result.
  auto request = std::make_shared<AssetBundleCreateRequest>(
      std::async(std::launch::async, [file = std::move(file), limits] {
        return ReadContents(file, limits);
      }));
  Engine::Current().Subsystem<BundleLoads>().Add(request);
  return request;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file,
                                                       const BundleLimits& limits) {
  return std::make_shared<AssetBundle>(ReadContents(file, limits));
}

AssetBundle::Contents AssetBundle::ReadContents(const std::filesystem::path& file,
                                                const BundleLimits& limits) {
  if (!std::filesystem::is_regular_file(file))
    throw BundleError(fmt::format("no bundle file '{}'", file.string()));
  Contents contents{file.filename().string(), BundleArchive::Read(file, limits), {}};
  // Comes second because the manifest is read from the files just unpacked.
  contents.manifest = BundleManifest::Read(contents.files);
  return contents;
}

AssetBundle::AssetBundle(Contents contents) : contents_(std::move(contents)) {
  // The views point into the files, which stay in place while the bundle lives. Of files that
  // differ only in extension, the first by name answers the path without one.
  for (const auto& [path, bytes] : contents_.files) {
    // stems_ keeps pointers to these elements, so assets_ must be a container that does not move
    // them as it grows.
    const auto& asset = assets_.emplace(path, TextAsset{Resources::WithoutExtension(FileName(path)),
                                                        Text(bytes), bytes}).first->second;
    stems_.emplace(std::string(Resources::WithoutExtension(path)), &asset);
  }
  // The callback captures this, so the bundle has to stay at one address while mounted.
  mount_ = Resources::Mount([this](std::string_view key) -> const TextAsset* {
    const auto it = stems_.find(key);
    return it == stems_.end() ? nullptr : it->second;
  });
}

AssetBundle::~AssetBundle() {
  // Runs before the members are destroyed, so no lookup can reach a dead index.
  Resources::Unmount(mount_);
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> paths;
  for (const auto& scene : contents_.manifest.scenes) paths.push_back(scene.path);
  return paths;
}

// An exact path wins; otherwise the extension is ignored, so "a/x.txt" can be answered by
// "a/x.json". Null when neither index matches. The asset belongs to the bundle and goes with it.
const TextAsset* AssetBundle::LoadAsset(std::string_view path) const {
  if (const auto it = assets_.find(path); it != assets_.end()) return &it->second;
  const auto stem = stems_.find(Resources::WithoutExtension(path));
  return stem == stems_.end() ? nullptr : stem->second;
}

void AssetBundle::LoadScene(std::string_view scenePath, LoadSceneMode mode) const {
  const auto& scenes = contents_.manifest.scenes;
  const auto scene = std::ranges::find(scenes, scenePath, &BundleManifest::ScenePath::path);
  if (scene == scenes.end())
    throw BundleError(fmt::format("bundle '{}' carries no scene '{}'", Name(), scenePath));
  SceneLoader& loader = Engine::Current().Scenes();
  if (!scene->scene.empty()) {
    // Checked up front so that the error names the bundle's path as well as the missing scene.
    if (!loader.FindByName(scene->scene))
      throw BundleError(fmt::format("the scene '{}' of '{}' is not registered", scene->scene,
                                    scene->path));
    loader.LoadScene(scene->scene, mode);
    return;
  }
  const auto description =
      nlohmann::json::parse(Text(contents_.files.find(scene->description)->second), nullptr, false);
  // Parsing runs with exceptions off, so bad JSON arrives as a discarded value and becomes a
  // BundleError.
  if (description.is_discarded())
    throw BundleError(fmt::format("the description of '{}' is not JSON", scene->path));
  // Includes the bundle's name, so equal scene paths in differently named bundles stay apart.
  const std::string key = "bundle:" + Name() + ":" + scene->path;
  auto& described = Engine::Current().Subsystem<DescribedScenes>().byKey;
  if (!described.contains(key)) {
    // The callback captures just the key and looks the description up when it builds, so a newer
    // one needs no second registration.
    loader.AddAddressableScene(key, std::string(FileName(scene->path)), [key](Scene&) {
      SceneDescription::Build(Engine::Current().Subsystem<DescribedScenes>().byKey.at(key));
    });
  }
  // Stored before the load is requested, because the callback's at() throws on a missing key.
  described[key] = description;
  loader.LoadSceneByKeyAsync(key, mode);
}

}  // namespace engine
