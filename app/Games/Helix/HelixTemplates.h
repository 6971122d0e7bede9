#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/resources/Resources.h"

namespace Games::Helix {

// The game's object templates: the tower's layers by difficulty, the finish and the revive
// layer, the splash decal and the score pop-ups.
class HelixTemplates {
 public:
  // The scene's shared materials, which the templates draw with.
  struct Materials {
    std::shared_ptr<engine::Material> platform;
    std::shared_ptr<engine::Material> fail;
    std::shared_ptr<engine::Material> ball;
    std::shared_ptr<engine::Material> trim;
  };
  struct Layers {
    std::vector<const engine::ObjectTemplate*> begin, easy, mid, hard;
    const engine::ObjectTemplate* finish = nullptr;
    const engine::ObjectTemplate* revive = nullptr;
  };

  static constexpr std::string_view kDecal = "Helix/Effects/Decal";
  static constexpr std::string_view kPlusPopUp = "Helix/UI/Plus";
  static constexpr std::string_view kAwesomePopUp = "Helix/UI/Awesome";
  // Where the ball drops, in front of the column, and how wide the rings are.
  static constexpr float kBallZ = -8;
  static constexpr float kInnerRadius = 5.2f;
  static constexpr float kOuterRadius = 11;
  static constexpr float kThickness = 3;

  // Registering again replaces the builders and keeps the templates' addresses.
  static void Register(const Materials& materials);
  static Layers LayerModels();
};

}  // namespace Games::Helix
