/*
 * Builds the list of mini-game scenes by merging the shipped catalogue with a process-wide list of
 * added ones. Add and Remove touch only the added list, and All redoes the merge on each call, so
 * a returned list is a snapshot that later changes do not reach.
 */
#include "app/Shell/GameScenes.h"

#include <algorithm>

#include "app/Games/Catalogue.h"

namespace Shell {

namespace {

std::vector<GameScene> Shipped() {
  std::vector<GameScene> shipped;
  for (const Games::CatalogueEntry& game : Games::Catalogue::All()) {
    shipped.push_back({std::string(game.key), game.scene()});
  }
  return shipped;
}

std::vector<GameScene>& Added() {
  static std::vector<GameScene> added;
  return added;
}

void Put(std::vector<GameScene>& scenes, GameScene scene) {
  const auto known = std::find_if(scenes.begin(), scenes.end(),
                                  [&](const GameScene& entry) { return entry.key == scene.key; });
  if (known == scenes.end()) {
    scenes.push_back(std::move(scene));
  } else {
    known->build = std::move(scene.build);
  }
}

}  // namespace

void GameScenes::Add(std::string key, engine::SceneBuilder build) {
  Put(Added(), {std::move(key), std::move(build)});
}

void GameScenes::Remove(std::string_view key) {
  std::erase_if(Added(), [&](const GameScene& entry) { return entry.key == key; });
}

std::vector<GameScene> GameScenes::All() {
  std::vector<GameScene> all = Shipped();
  // An added scene with a shipped key takes over the builder but keeps the shipped position; after
  // Remove, the next call gives the shipped builder again.
  for (const GameScene& scene : Added()) Put(all, scene);
  return all;
}

}  // namespace Shell
