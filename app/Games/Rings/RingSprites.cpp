/*
 * Draws the three ring outlines as white textures and wraps them in sprites, built together on the
 * first call to Ring and shared from then on. OuterRadius gives sizes in world units, which Draw
 * turns into pixels at 100 per unit.
 */
#include "app/Games/Rings/RingSprites.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"

namespace Games::Rings {

namespace {

constexpr float kPixelsPerUnit = 100;
constexpr float kThickness = 0.17f;

// An annulus with a one-pixel soft edge on both sides.
std::shared_ptr<engine::Sprite> Draw(float outerRadius, const std::string& name) {
  // A big ring gets 190 pixels plus 2 spare for the soft edge, so 192.
  const int size = static_cast<int>(std::ceil(2 * outerRadius * kPixelsPerUnit)) + 2;
  auto texture = std::make_shared<engine::Texture2D>(size, size, name);
  const float centre = static_cast<float>(size) / 2;
  const float outer = outerRadius * kPixelsPerUnit;
  const float inner = (outerRadius - kThickness) * kPixelsPerUnit;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float distance =
          std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
      // For the big ring alpha is 1 at 94.5 pixels from the centre, 0.5 at 95 and 0 at 95.5.
      const float alpha =
          engine::Mathf::Clamp01(std::min(outer - distance, distance - inner) + 0.5f);
      texture->SetPixel(x, y, {1, 1, 1, alpha});
    }
  }
  return engine::Sprite::Create(texture, {0, 0, static_cast<float>(size), static_cast<float>(size)},
                                {0.5f, 0.5f}, kPixelsPerUnit);
}

}  // namespace

// With a thickness of 0.17 the rings nest with gaps of 0.08: the big one's inner edge is at 0.78,
// the normal one's outer edge at 0.7.
float RingSprites::OuterRadius(RingType type) {
  switch (type) {
    case RingType::BIG_RING:
      return 0.95f;
    case RingType::NORMAL_RING:
      return 0.7f;
    case RingType::SMALL_RING:
      return 0.45f;
  }
  return 0.95f;
}

std::shared_ptr<engine::Sprite> RingSprites::Ring(RingType type) {
  static const std::array<std::shared_ptr<engine::Sprite>, 3> sprites = {
      Draw(OuterRadius(RingType::BIG_RING), "Big Ring"),
      Draw(OuterRadius(RingType::NORMAL_RING), "Normal Ring"),
      Draw(OuterRadius(RingType::SMALL_RING), "Small Ring"),
  };
  return sprites[static_cast<std::size_t>(type)];
}

}  // namespace Games::Rings
