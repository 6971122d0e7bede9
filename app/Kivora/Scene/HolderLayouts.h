#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace Kivora {

// One holder shape: its board outline and where its fruit slots sit, around its centre.
struct HolderLayout {
  std::string shape;
  std::vector<engine::Vector2> outline;
  std::vector<engine::Vector2> slots;
};

// The nine holders, in the order of their shape names' indices.
class HolderLayouts {
 public:
  static constexpr int kMostSlots = 10;

  static std::span<const HolderLayout> All();
  static std::shared_ptr<engine::Sprite> Board(std::size_t index);
};

}  // namespace Kivora
