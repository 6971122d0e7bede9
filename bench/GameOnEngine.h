#pragma once

// A game's scene on a fresh engine, as the app would load it: the app's own files (the knife
// game's session configuration among them: without it a game may end the moment it starts), a
// seeded random source, and an empty hand-back scene for its end.
#include <string>

#include "app/Shell/GameScenes.h"
#include "app/Shell/SceneNames.h"
#include "app/Support/Utils/AppResources.h"
#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace bench {

inline void RegisterGame(engine::Engine& engine, const Shell::GameScene& game) {
  engine::Resources::AddBuiltInFiles(AppResources());
  engine::Random::InitState(42);
  engine.Scenes().AddBuildScene(std::string(Shell::Scenes::kHandBack), [](engine::Scene&) {});
  engine.Scenes().AddAddressableScene(game.key, game.key, game.build);
}

inline bool InGame(const std::string& key) {
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene && scene->Key() == key;
}

}  // namespace bench
