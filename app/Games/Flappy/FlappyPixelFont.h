#pragma once

#include <string_view>

#include "app/Games/Flappy/PixelCanvas.h"

namespace Games::Flappy {

// A blocky 5 × 7 capital font for the digits and the overlays' words, drawn with an outline.
class FlappyPixelFont {
 public:
  struct Style {
    int scale = 1;   // canvas pixels per font pixel
    int border = 0;  // outline width in canvas pixels
    engine::Color fill = engine::Color::White();
    engine::Color outline = engine::Color::Black();
  };

  // The box the text takes, outline included.
  static int Width(std::string_view text, const Style& style);
  static int Height(const Style& style);
  // Draws with the box's top-left corner at (left, top); unknown characters leave a space.
  static void Draw(PixelCanvas& canvas, std::string_view text, int left, int top,
                   const Style& style);
};

}  // namespace Games::Flappy
