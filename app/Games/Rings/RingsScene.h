#pragma once

#include <string_view>

#include "engine/scene/SceneLoader.h"

namespace Games::Rings {

// The ring-and-dot scene, loaded by its addressable key.
class RingsScene {
 public:
  static constexpr std::string_view kKey = "rings";
  // Distance between neighbouring dots, in world units.
  static constexpr float kDotSpacing = 2.2f;

  static engine::SceneBuilder Builder();
};

}  // namespace Games::Rings
