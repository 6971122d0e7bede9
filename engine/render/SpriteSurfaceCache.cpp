/*
 * Converts texture regions to the premultiplied pixels cairo draws from, and keeps them by
 * texture, region and tint. Get clips the region, looks it up and converts only on a miss. The
 * cache owns the surfaces, so a returned pointer lasts until Clear.
 */
#include "engine/render/SpriteSurfaceCache.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Cairo's ARGB32 holds colour already multiplied by alpha. Red 200 with alpha 128 and a white tint
// gives 200 * 128 / 255, rounded to 100.
std::uint32_t Premultiplied(const std::uint8_t* rgba, const float tint[4]) {
  const float alpha = rgba[3] * tint[3];
  const auto channel = [&](int i) {
    return static_cast<std::uint32_t>(rgba[i] * tint[i] * alpha / 255.0f + 0.5f);
  };
  return static_cast<std::uint32_t>(alpha + 0.5f) << 24 | channel(0) << 16 | channel(1) << 8 |
         channel(2);
}

}  // namespace

cairo_surface_t* SpriteSurfaceCache::Get(const Texture2D& texture, PixelRegion region, Color tint) {
  // Clipping comes before the key, so requests that clip alike share a surface: x 60 and width 10
  // in a 64-pixel texture become width 4.
  region.width = std::min(region.width, texture.Width() - region.x);
  region.height = std::min(region.height, texture.Height() - region.y);
  if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0) return nullptr;
  const Key key{&texture, region, tint.r, tint.g, tint.b, tint.a};
  if (const auto found = surfaces_.find(key); found != surfaces_.end()) return found->second.get();

  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, region.width, region.height);
  const float factors[4] = {std::clamp(tint.r, 0.0f, 1.0f), std::clamp(tint.g, 0.0f, 1.0f),
                            std::clamp(tint.b, 0.0f, 1.0f), std::clamp(tint.a, 0.0f, 1.0f)};
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const auto pixels = texture.Pixels();
  for (int row = 0; row < region.height; ++row) {
    const std::uint8_t* source =
        &pixels[(static_cast<std::size_t>(region.y + row) * texture.Width() + region.x) * 4];
    for (int column = 0; column < region.width; ++column) {
      const std::uint32_t pixel = Premultiplied(source + column * 4, factors);
      // Cairo reads pixels as native-endian 32-bit words, and its stride may be wider than width *
      // 4.
      std::memcpy(data + row * stride + column * 4, &pixel, sizeof pixel);
    }
  }
  cairo_surface_mark_dirty(surface);
  return surfaces_.emplace(key, surface).first->second.get();
}

}  // namespace engine
