#pragma once

#include <cairo.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/ShelfPacker.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/UiPainter.h"

namespace engine {

// Text laid out with pango and rasterised white into one atlas texture, tinted when drawn, so that
// the labels of a frame draw in one batch. A text is rasterised again only when something that
// changes its pixels does (the text, its font size, style, alignment or the width it wraps in);
// one not drawn for a frame is dropped. Its place in the atlas is taken back when the atlas is
// full: then the frame's new texts get textures of their own, and the next frame starts the atlas
// afresh. A text larger than the atlas always has its own. Needs the GL context current.
class GlTextCache {
 public:
  // Where the image lies in the text's box: pixels from the box's top-left corner, y down.
  struct Image {
    unsigned texture = 0;
    float left = 0, top = 0, width = 0, height = 0;
    std::array<float, 4> uv{0, 0, 1, 1};  // the part of the texture: left, top, right, bottom
    std::array<float, 4> within{0, 0, 1, 1};  // where filtering may read, inside the part
  };

  explicit GlTextCache(int atlasSide = 1024);
  ~GlTextCache();
  GlTextCache(const GlTextCache&) = delete;
  GlTextCache& operator=(const GlTextCache&) = delete;

  // Nothing (no texture) when the text shows no pixels.
  Image Get(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight);
  void EndFrame();
  // Rasterisations since the cache was made, for tests.
  int Rasterised() const { return rasterised_; }

 private:
  using Key = std::tuple<std::string, int, FontStyle, TextAnchor, int>;
  struct Entry {
    Image image;  // its top relative to the box's top as laid out at the top
    int textHeight = 0;
    bool used = false;
    bool ownTexture = false;
  };

  Entry Rasterise(std::string_view text, const TextStyle& style, float boxWidth);
  // Puts the pixels in the atlas, or in a texture of their own where it has no room.
  void Store(const unsigned char* pixels, int stride, int width, int height, Entry& entry);
  void Free(Entry& entry);

  int atlasSide_;
  unsigned atlas_ = 0;  // made on first use
  ShelfPacker packer_;
  bool atlasFull_ = false;
  cairo_surface_t* scratch_;
  cairo_t* context_;
  TextPainter painter_;
  std::map<Key, Entry> entries_;
  int rasterised_ = 0;
};

}  // namespace engine
