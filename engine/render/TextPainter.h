#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <array>
#include <map>
#include <string_view>
#include <utility>

#include "engine/ui/UiPainter.h"

namespace engine {

// Lays text out with pango in a box given by its top-left corner, its top edge's direction and
// its size, all in cairo device pixels.
class TextPainter {
 public:
  explicit TextPainter(cairo_t* context);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // topLeft, topRight and bottomLeft are corners of the box in device pixels (y down).
  void Draw(Vector2 topLeft, Vector2 topRight, Vector2 bottomLeft, std::string_view text,
            const TextStyle& style);
  // The text laid out across the given width (device pixels), aligned as the style says.
  PangoLayout* Layout(std::string_view text, const TextStyle& style, double width);
  // How far down the box the text's top sits, as a share of the room left below it.
  static double VerticalPlacement(TextAnchor anchor);

 private:
  const PangoFontDescription* Font(float size, FontStyle style);

  cairo_t* context_;
  PangoLayout* layout_;
  std::map<std::pair<int, FontStyle>, PangoFontDescription*> fonts_;
};

}  // namespace engine
