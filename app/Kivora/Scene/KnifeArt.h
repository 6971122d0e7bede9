#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace Kivora {

// The painted look of everything but the fruit: knife, holders, blender, juice cup, backdrop.
class KnifeArt {
 public:
  static constexpr engine::Vector2 kKnifeSize{0.26f, 1.3f};

  static std::shared_ptr<engine::Sprite> Knife();
  // A wooden board in the given outline (world units around its centre).
  static std::shared_ptr<engine::Sprite> Board(const std::vector<engine::Vector2>& outline);
  static std::shared_ptr<engine::Sprite> BlenderJar();
  static std::shared_ptr<engine::Sprite> BlenderBase();
  // A white block growing up from its bottom edge, tinted by the juice.
  static std::shared_ptr<engine::Sprite> JuiceBlock();
  static std::shared_ptr<engine::Sprite> JuiceCup();
  static std::shared_ptr<engine::Sprite> Backdrop();
  static std::shared_ptr<engine::Sprite> Drop();
};

}  // namespace Kivora
