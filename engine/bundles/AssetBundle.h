#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/BundleManifest.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

class AssetBundleCreateRequest;

// A loaded bundle: its scene paths, and its files, which Resources finds by path without
// extension for as long as the bundle lives.
class AssetBundle {
 public:
  // Read on a worker thread; the request completes on the main thread.
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(std::filesystem::path file,
                                                                     BundleLimits limits = {});
  // Throws BundleError.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file,
                                                   const BundleLimits& limits = {});

  // What a worker reads, ready to be mounted.
  struct Contents {
    std::string name;
    BundleArchive::Files files;
    BundleManifest manifest;
  };
  static Contents ReadContents(const std::filesystem::path& file, const BundleLimits& limits);

  explicit AssetBundle(Contents contents);
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // The bundle file's name.
  const std::string& Name() const { return contents_.name; }
  std::vector<std::string> GetAllScenePaths() const;
  // A file of the bundle by its full path, or by its path without extension.
  const TextAsset* LoadAsset(std::string_view path) const;
  // Queued as every scene load is. Throws BundleError for a path the bundle does not carry or
  // a scene the app has not registered.
  void LoadScene(std::string_view scenePath, LoadSceneMode mode = LoadSceneMode::Single) const;

 private:
  Contents contents_;
  std::map<std::string, TextAsset, std::less<>> assets_;
  std::map<std::string, const TextAsset*, std::less<>> stems_;
  int mount_ = 0;
};

}  // namespace engine
