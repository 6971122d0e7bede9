#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Fixed light from above, in front and a little to the left, as a studio shot would have it.
inline const Vector3 kTowardLight = Vector3{-0.35f, 0.75f, -0.55f}.Normalized();
constexpr float kAmbient = 0.45f;

}  // namespace engine
