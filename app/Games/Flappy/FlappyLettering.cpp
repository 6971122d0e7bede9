/*
 * Turns the game's fixed words, the ten digits and the restart button into sprites with
 * FlappyPixelFont. Plain words get a canvas measured by the font to fit exactly; the button has a
 * fixed size and its label is centred on it. Each sprite is painted on first request and then
 * shared.
 */
#include "app/Games/Flappy/FlappyLettering.h"

#include <string>

#include "app/Games/Flappy/FlappyPixelFont.h"
#include "app/Games/Flappy/PixelCanvas.h"

namespace Games::Flappy {

namespace {

using engine::Color;
using Style = FlappyPixelFont::Style;

constexpr Color kInk{0.2f, 0.16f, 0.2f, 1};
// The styles are filled by position: scale, border, fill, outline. A digit therefore measures 5 *
// 5 + 2 * 2 = 29 by 7 * 5 + 2 * 2 = 39 pixels.
const Style kDigit{5, 2, Color::White(), kInk};
const Style kTitle{4, 3, {0.98f, 0.62f, 0.15f, 1}, kInk};
const Style kHint{2, 2, Color::White(), kInk};
// With a border of 0 the outline pass is skipped, so the ink colour here is not drawn.
const Style kLabel{2, 0, {0.95f, 0.95f, 0.9f, 1}, kInk};

std::shared_ptr<engine::Sprite> Words(std::string_view text, const Style& style) {
  // Width and Height already count the outline, so drawing at (0, 0) fills the canvas without
  // cutting the border off.
  PixelCanvas canvas(FlappyPixelFont::Width(text, style), FlappyPixelFont::Height(style));
  FlappyPixelFont::Draw(canvas, text, 0, 0, style);
  return canvas.ToSprite();
}

std::shared_ptr<engine::Sprite> PaintButton() {
  constexpr std::string_view kText = "RESTART";
  constexpr int kWidth = 120, kHeight = 44;
  PixelCanvas canvas(kWidth, kHeight);
  // Two crossed boxes leave a 2 by 2 notch empty at each corner, which makes the button look
  // rounded.
  canvas.FillBox(2, 0, kWidth - 4, kHeight, kInk);
  canvas.FillBox(0, 2, kWidth, kHeight - 4, kInk);
  canvas.FillBox(3, 3, kWidth - 6, kHeight - 6, {0.98f, 0.98f, 0.93f, 1});
  canvas.FillBox(6, 6, kWidth - 12, kHeight - 14, {0.35f, 0.7f, 0.25f, 1});
  // A darker strip directly under the green face, which ends at row 36, gives the button a raised
  // look.
  canvas.FillBox(6, kHeight - 8, kWidth - 12, 2, {0.25f, 0.5f, 0.18f, 1});
  // RESTART is 82 pixels wide and 14 high in this style, so it starts at (120 - 82) / 2 = 19 and
  // (44 - 2 - 14) / 2 = 14. Taking off 2 centres it on the green face, rows 6 to 36, rather than
  // on the whole button.
  const int left = (kWidth - FlappyPixelFont::Width(kText, kLabel)) / 2;
  const int top = (kHeight - 2 - FlappyPixelFont::Height(kLabel)) / 2;
  FlappyPixelFont::Draw(canvas, kText, left, top, kLabel);
  return canvas.ToSprite();
}

}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> FlappyLettering::Digits() {
  static const auto digits = [] {
    std::vector<std::shared_ptr<engine::Sprite>> painted;
    // The view points at the loop variable, which is enough because Words has finished with the
    // text before the digit changes. Pushing in this order makes the index equal the digit.
    for (char digit = '0'; digit <= '9'; ++digit) painted.push_back(Words({&digit, 1}, kDigit));
    return painted;
  }();
  return digits;
}

std::shared_ptr<engine::Sprite> FlappyLettering::GetReady() {
  static const auto sprite = Words("GET READY!", kTitle);
  return sprite;
}

std::shared_ptr<engine::Sprite> FlappyLettering::TapHint() {
  static const auto sprite = Words("TAP TO FLAP", kHint);
  return sprite;
}

std::shared_ptr<engine::Sprite> FlappyLettering::GameOver() {
  static const auto sprite = Words("GAME OVER", kTitle);
  return sprite;
}

std::shared_ptr<engine::Sprite> FlappyLettering::RestartButton() {
  static const auto sprite = PaintButton();
  return sprite;
}

}  // namespace Games::Flappy
