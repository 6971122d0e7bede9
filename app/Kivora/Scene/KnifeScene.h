#pragma once

#include <string_view>

#include "engine/scene/SceneLoader.h"

namespace Kivora {

// The knife-and-fruit game's scene, loaded by its addressable key.
class KnifeScene {
 public:
  static constexpr std::string_view kKey = "knife";
  static constexpr int kKnives = 5;

  static engine::SceneBuilder Builder();
};

}  // namespace Kivora
