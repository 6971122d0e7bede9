#pragma once

#include <memory>

#include "app/Games/Rings/RingType.h"
#include "engine/render/Sprite.h"

namespace Games::Rings {

// The rings' white outlines, drawn once, tinted by each ring's renderer.
class RingSprites {
 public:
  // World radius of the ring's outer edge.
  static float OuterRadius(RingType type);
  static std::shared_ptr<engine::Sprite> Ring(RingType type);
};

}  // namespace Games::Rings
