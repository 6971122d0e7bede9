#include "app/Shell/GameScenes.h"

#include <algorithm>

#include "app/Games/BlockPuzzle/BlockPuzzleScene.h"
#include "app/Games/Flappy/FlappyScene.h"
#include "app/Games/Helix/HelixScene.h"
#include "app/Games/Jelly/JellyScene.h"
#include "app/Games/Rings/RingsScene.h"
#include "app/Games/Wave/WaveScene.h"
#include "app/Kivora/Scene/KnifeScene.h"

namespace Shell {

namespace {

// Each shipped mini-game adds its key and scene builder here.
std::vector<GameScene> Shipped() {
  return {
      {std::string(Games::Wave::WaveScene::kKey), Games::Wave::WaveScene::Builder()},
      {std::string(Games::Flappy::FlappyScene::kKey), Games::Flappy::FlappyScene::Builder()},
      {std::string(Games::Jelly::JellyScene::kKey), Games::Jelly::JellyScene::Builder()},
      {std::string(Games::Helix::HelixScene::kKey), Games::Helix::HelixScene::Builder()},
      {std::string(Games::Rings::RingsScene::kKey), Games::Rings::RingsScene::Builder()},
      {std::string(Games::BlockPuzzle::BlockPuzzleScene::kKey),
       Games::BlockPuzzle::BlockPuzzleScene::Builder()},
      {std::string(Kivora::KnifeScene::kKey), Kivora::KnifeScene::Builder()},
  };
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
  for (const GameScene& scene : Added()) Put(all, scene);
  return all;
}

}  // namespace Shell
