#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Kivora::Gameplay {
class KV_Fruit;
class KV_FruitHolder;
class KV_Knife;
class KV_LevelManager;
}  // namespace Kivora::Gameplay

namespace Kivora {

// The play field's objects: camera, backdrop, holders, the fruit and knife pools, the exit area,
// the blender and the juice cup.
class KnifeField {
 public:
  static constexpr float kHolderY = 1.6f;
  static constexpr float kKnifeY = -3.3f;
  static constexpr float kExitY = 6.5f;

  // Paints every picture of the game at once, the first time a run needs them.
  static void PaintArt();
  static engine::GameObject& Camera();
  static engine::GameObject& Backdrop();
  static std::vector<engine::Ref<Gameplay::KV_FruitHolder>> Holders();
  static std::vector<engine::Ref<Gameplay::KV_Fruit>> Fruits();
  static std::vector<engine::Ref<Gameplay::KV_Knife>> Knives(int count);
  static void ExitArea();
  // The blender and the juice cup, filed on the level manager.
  static void Blender(Gameplay::KV_LevelManager& level);
};

}  // namespace Kivora
