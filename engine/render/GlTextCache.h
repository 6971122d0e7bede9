#pragma once

#include <cairo.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/TextPainter.h"
#include "engine/ui/UiPainter.h"

namespace engine {

// Text laid out with pango and rasterised white into a GL texture, tinted when drawn. A text is
// rasterised again only when something that changes its pixels does (the text, its font size,
// style, alignment or the width it wraps in); one not drawn for a frame is dropped. Needs the GL
// context current.
class GlTextCache {
 public:
  // Where the image lies in the text's box: pixels from the box's top-left corner, y down.
  struct Image {
    unsigned texture = 0;
    float left = 0, top = 0, width = 0, height = 0;
  };

  GlTextCache();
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
  };

  Entry Rasterise(std::string_view text, const TextStyle& style, float boxWidth);

  cairo_surface_t* scratch_;
  cairo_t* context_;
  TextPainter painter_;
  std::map<Key, Entry> entries_;
  int rasterised_ = 0;
};

}  // namespace engine
