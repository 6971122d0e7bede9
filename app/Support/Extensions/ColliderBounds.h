#pragma once

#include "engine/render/Bounds.h"

namespace engine {
class Collider;
}

namespace Support::Extensions {

// The world-space box around a 3D collider's shape, worked out from its own geometry so that
// the library needs no physics headers. Throws std::invalid_argument for an unknown shape.
struct ColliderBounds {
  static engine::Bounds Of(const engine::Collider& collider);
};

}  // namespace Support::Extensions
