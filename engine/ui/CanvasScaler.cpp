#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Blends in log space, so matching halfway between a wide and a tall screen treats
// doubling and halving alike.
float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return std::max(scaleFactor_, 0.01f);
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0)
    return 1;
  const float widthLog = std::log2(screen.x / referenceResolution_.x);
  const float heightLog = std::log2(screen.y / referenceResolution_.y);
  const float match = Mathf::Clamp01(match_);
  return std::exp2(widthLog + (heightLog - widthLog) * match);
}

}  // namespace engine
