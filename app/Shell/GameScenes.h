#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneLoader.h"

namespace Shell {

// A mini-game scene, loaded by its addressable key (the "Scean" value of a "loadgame").
struct GameScene {
  std::string key;
  engine::SceneBuilder build;
};

// The mini-game scenes of the app, registered after the build scenes under their keys.
class GameScenes {
 public:
  // Adds the scene of key, or replaces its builder when the key is known.
  static void Add(std::string key, engine::SceneBuilder build);
  static void Remove(std::string_view key);
  // The shipped games first, then the added ones, each key once.
  static std::vector<GameScene> All();
};

}  // namespace Shell
