#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneLoadOperation.h"

namespace engine {

class Scene;
class World;

enum class LoadSceneMode { Single, Additive };

// Makes the objects of a scene; runs while the scene is being built.
using SceneBuilder = std::function<void(Scene&)>;

struct SceneEntry {
  std::string name;
  int buildIndex = -1;  // -1: reachable by key only
  std::string key;      // empty: no addressable key
  SceneBuilder build;
};

// The scene registry (build order, names, addressable keys) and the loads of one engine.
// Every load takes over at the end of the frame that asked for it; asynchronous loads take
// a frame longer and can wait for permission to activate.
class SceneLoader {
 public:
  explicit SceneLoader(World& world) : world_(world) {}

  int AddBuildScene(std::string name, SceneBuilder build);
  void AddAddressableScene(std::string key, std::string name, SceneBuilder build);
  const SceneEntry* FindByName(std::string_view name) const;
  const SceneEntry* FindByIndex(int buildIndex) const;
  const SceneEntry* FindByKey(std::string_view key) const;
  int SceneCountInBuildSettings() const { return buildCount_; }

  void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                     LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex,
                                                     LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<SceneLoadOperation> LoadSceneByKeyAsync(
      std::string_view key, LoadSceneMode mode = LoadSceneMode::Single, bool activateOnLoad = true,
      int priority = 100);
  void UnloadScene(Scene& scene);
  bool HasPendingLoads() const { return !pending_.empty(); }

  // End of frame: performs the loads that are due.
  void ProcessPending();

  Event<Scene&, LoadSceneMode> SceneLoaded;
  Event<Scene&> SceneUnloaded;

 private:
  struct PendingLoad {
    const SceneEntry* entry;
    LoadSceneMode mode;
    std::shared_ptr<SceneLoadOperation> operation;  // null for a synchronous load
    bool readied = false;
  };
  std::shared_ptr<SceneLoadOperation> Queue(const SceneEntry* entry, std::string_view what,
                                            LoadSceneMode mode, bool async);
  void Perform(const SceneEntry& entry, LoadSceneMode mode, SceneLoadOperation* operation);

  World& world_;
  std::vector<std::unique_ptr<SceneEntry>> entries_;
  int buildCount_ = 0;
  std::vector<PendingLoad> pending_;
  std::vector<Ref<Scene>> pendingUnloads_;
};

}  // namespace engine
