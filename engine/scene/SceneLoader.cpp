/*
 * Keeps the registered scene builders and turns load requests into built scenes. The load calls
 * look up an entry and pass it to Queue, which only stores it; ProcessPending later carries out
 * the unloads, then the loads that are due, and Perform creates each scene, runs its builder and
 * raises the events. An asynchronous request shares its operation with the caller, so the
 * permission to activate and the priority can still change while it waits.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

int SceneLoader::AddBuildScene(std::string name, SceneBuilder build) {
  // Queued loads hold raw pointers to entries; allocating each one separately keeps those pointers
  // valid when the vector grows.
  entries_.push_back(
      std::make_unique<SceneEntry>(SceneEntry{std::move(name), buildCount_, {}, std::move(build)}));
  return buildCount_++;
}

void SceneLoader::AddAddressableScene(std::string key, std::string name, SceneBuilder build) {
  entries_.push_back(std::make_unique<SceneEntry>(
      SceneEntry{std::move(name), -1, std::move(key), std::move(build)}));
}

const SceneEntry* SceneLoader::FindByName(std::string_view name) const {
  for (const auto& entry : entries_) {
    // Entries reachable by key only are passed over, and of two build scenes with the same name
    // the first registered wins.
    if (entry->buildIndex >= 0 && entry->name == name) return entry.get();
  }
  return nullptr;
}

const SceneEntry* SceneLoader::FindByIndex(int buildIndex) const {
  for (const auto& entry : entries_) {
    if (entry->buildIndex >= 0 && entry->buildIndex == buildIndex) return entry.get();
  }
  return nullptr;
}

const SceneEntry* SceneLoader::FindByKey(std::string_view key) const {
  for (const auto& entry : entries_) {
    // An empty key means the entry has none, so searching for an empty key finds nothing.
    if (!entry->key.empty() && entry->key == key) return entry.get();
  }
  return nullptr;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::Queue(const SceneEntry* entry,
                                                       std::string_view what, LoadSceneMode mode,
                                                       bool async) {
  auto operation = async ? std::make_shared<SceneLoadOperation>() : nullptr;
  if (!entry) {
    Log::Error("Scene {} couldn't be loaded because it is not registered", what);
    if (operation) {
      // A failed operation is done before the caller receives it and is not queued, so Completed
      // is not raised for it.
      operation->done_ = operation->failed_ = true;
      operation->progress_ = 1;
    }
    return operation;
  }
  pending_.push_back({entry, mode, operation});
  return operation;
}

void SceneLoader::LoadScene(std::string_view name, LoadSceneMode mode) {
  Queue(FindByName(name), fmt::format("'{}'", name), mode, false);
}

void SceneLoader::LoadScene(int buildIndex, LoadSceneMode mode) {
  Queue(FindByIndex(buildIndex), fmt::format("with build index {}", buildIndex), mode, false);
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(std::string_view name,
                                                                LoadSceneMode mode) {
  return Queue(FindByName(name), fmt::format("'{}'", name), mode, true);
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(int buildIndex,
                                                                LoadSceneMode mode) {
  return Queue(FindByIndex(buildIndex), fmt::format("with build index {}", buildIndex), mode, true);
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneByKeyAsync(std::string_view key,
                                                                     LoadSceneMode mode,
                                                                     bool activateOnLoad,
                                                                     int priority) {
  auto operation = Queue(FindByKey(key), fmt::format("with key '{}'", key), mode, true);
  // Queue returns an operation here because async is true. One that failed is already done and
  // keeps its default settings.
  if (!operation->IsDone()) {
    operation->SetAllowSceneActivation(activateOnLoad);
    operation->SetPriority(priority);
  }
  return operation;
}

void SceneLoader::UnloadScene(Scene& scene) {
  pendingUnloads_.push_back(&scene);
}

void SceneLoader::ProcessPending() {
  // Taking the list out first lets hooks ask for more unloads, which wait for the next call. A
  // scene queued twice is gone by its second turn and is skipped.
  for (const auto& scene : std::exchange(pendingUnloads_, {})) {
    if (!scene) continue;
    SceneUnloaded.Invoke(*scene);
    world_.UnloadScene(*scene);
  }
  // Loads asked for while these run (in hooks) wait for the next frame.
  auto loads = std::exchange(pending_, {});
  // Synchronous loads first, in the order asked; then asynchronous ones by priority.
  const auto rank = [](const PendingLoad& load) {
    // The smaller pair goes first: priorities 100 and 5 give {1, -100} and {1, -5}, so 100 leads,
    // and a synchronous {0, 0} precedes both.
    return load.operation ? std::pair{1, -load.operation->priority_} : std::pair{0, 0};
  };
  // Stability matters: loads of equal rank keep the order in which they were asked for.
  std::stable_sort(loads.begin(), loads.end(),
                   [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
  for (auto& load : loads) {
    if (load.operation && !load.readied) {
      load.readied = true;  // ready now, activated at the end of a later frame
      load.operation->progress_ = 0.9f;
      pending_.push_back(std::move(load));
    } else if (load.operation && !load.operation->allowSceneActivation_) {
      pending_.push_back(std::move(load));
    } else {
      // The local list still holds the operation's shared pointer, so the raw one stays valid even
      // if the caller dropped its own.
      Perform(*load.entry, load.mode, load.operation.get());
    }
  }
}

void SceneLoader::Perform(const SceneEntry& entry, LoadSceneMode mode,
                          SceneLoadOperation* operation) {
  if (mode == LoadSceneMode::Single) {
    // Scenes go from last to first. The world keeps its persistent scene outside this list, so
    // that one survives a single load.
    while (!world_.Scenes().empty()) {
      Scene& old = *world_.Scenes().back();
      SceneUnloaded.Invoke(old);
      world_.UnloadScene(old);
    }
  }
  Scene& scene = world_.CreateScene(entry.name, entry.buildIndex, entry.key);
  if (mode == LoadSceneMode::Single) world_.SetActiveScene(scene);
  // Hooks run by EndBuild may unload the new scene; this reference then turns empty and
  // SceneLoaded is not raised with a dead scene.
  const Ref<Scene> loaded = &scene;
  world_.BeginBuild(&scene);
  Guard([&] { return "Building scene '" + entry.name + "'"; },
        [&] {
          if (entry.build) entry.build(scene);
        });
  world_.EndBuild();
  if (operation) {
    operation->progress_ = 1;
    operation->done_ = true;
    operation->result_ = loaded;
  }
  if (loaded) SceneLoaded.Invoke(scene, mode);
  if (operation) operation->Completed.Invoke(*operation);
}

}  // namespace engine
