#pragma once

#include <cairo.h>

#include <map>
#include <memory>
#include <tuple>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A region of a texture, in whole pixels (rows from the top).
struct PixelRegion {
  int x = 0, y = 0, width = 0, height = 0;
  auto operator<=>(const PixelRegion&) const = default;
};

// Texture regions turned into tinted cairo surfaces, kept for one frame: a texture drawn many
// times is converted once, and pixels changed between frames are seen.
class SpriteSurfaceCache {
 public:
  // Null when the region is empty.
  cairo_surface_t* Get(const Texture2D& texture, PixelRegion region, Color tint);
  void Clear() { surfaces_.clear(); }

 private:
  struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  };
  using Key = std::tuple<const Texture2D*, PixelRegion, float, float, float, float>;
  std::map<Key, std::unique_ptr<cairo_surface_t, SurfaceRelease>> surfaces_;
};

}  // namespace engine
