/*
 * Paints the bird, pipe and floor pictures in code, out of boxes and ellipses on a PixelCanvas,
 * and hands them out as shared sprites. Each painter lays its shapes back to front, usually an ink
 * shape first and a smaller coloured one on top, so that the rim left over reads as an outline.
 * The public functions paint on the first request and keep the result in a function-local static,
 * so later callers share one sprite.
 */
#include "app/Games/Flappy/FlappyArt.h"

#include <map>
#include <tuple>

#include "app/Games/Flappy/PixelCanvas.h"

namespace Games::Flappy {

namespace {

using engine::Color;

constexpr Color kInk{0.2f, 0.16f, 0.2f, 1};

Color Shade(Color color, float light) {
  // Alpha is left out of the scaling, so shading changes brightness and not opacity.
  return {color.r * light, color.g * light, color.b * light, color.a};
}

std::shared_ptr<engine::Sprite> PaintBird() {
  PixelCanvas canvas(34, 24);
  canvas.FillEllipse(15, 12.5f, 14.5f, 11, kInk);
  // The radii are 1.5 pixels smaller than those of the ink ellipse beneath, which leaves a
  // 1.5-pixel outline.
  canvas.FillEllipse(15, 12.5f, 13, 9.5f, {0.98f, 0.78f, 0.2f, 1});
  canvas.FillEllipse(14, 17, 10, 5, {0.98f, 0.9f, 0.55f, 1});  // lighter belly
  canvas.FillEllipse(8, 13, 7, 4.5f, kInk);                    // wing
  canvas.FillEllipse(8, 13, 5.5f, 3.2f, {1, 0.97f, 0.85f, 1});
  canvas.FillEllipse(22, 8, 5.5f, 5.5f, kInk);  // eye
  canvas.FillEllipse(22, 8, 4.3f, 4.3f, Color::White());
  canvas.FillBox(23, 6, 2, 4, kInk);
  canvas.FillEllipse(28, 15.5f, 5.5f, 3.6f, kInk);  // beak
  canvas.FillEllipse(28, 15.5f, 4.5f, 2.6f, {0.95f, 0.45f, 0.2f, 1});
  canvas.FillBox(24, 15, 9, 1, kInk);
  return canvas.ToSprite();
}

// Light from the left: a bright band a third of the way across, darker toward the edges.
float Light(int x, int width) {
  const float across = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
  const float band = 1 - 3.2f * (across - 0.3f) * (across - 0.3f);
  // At 0.3 of the way across the factor peaks at 0.7 + 0.45 = 1.15, brighter than the colour
  // passed in. It falls to about 1.02 at the left edge and 0.44 at the right.
  return 0.7f + 0.45f * band;
}

void ShadedColumns(PixelCanvas& canvas, int left, int top, int width, int height, Color color) {
  canvas.FillBox(left, top, width, height, kInk);
  // The columns start and stop two pixels in, leaving a two-pixel ink frame, but the light is
  // still worked out over the full width.
  for (int x = 2; x < width - 2; ++x) {
    canvas.FillBox(left + x, top + 2, 1, height - 4, Shade(color, Light(x, width)));
  }
}

std::shared_ptr<engine::Sprite> PaintPipe(Color color) {
  constexpr int kWidth = 52, kHeight = 320, kCap = 24, kInset = 3;
  PixelCanvas canvas(kWidth, kHeight);
  // The shaft runs from row 22 to row 322, two past the canvas, so its bottom outline is not in
  // the picture and the pipe looks open-ended. The cap is painted second and covers the shaft's
  // top outline in rows 22 and 23.
  ShadedColumns(canvas, kInset, kCap - 2, kWidth - 2 * kInset, kHeight - kCap + 4, color);
  ShadedColumns(canvas, 0, 0, kWidth, kCap, color);
  return canvas.ToSprite();
}

std::shared_ptr<engine::Sprite> PaintFloor() {
  constexpr int kWidth = 800, kHeight = 66, kGrass = 14;
  PixelCanvas canvas(kWidth, kHeight);
  canvas.FillBox(0, 0, kWidth, kHeight, {0.87f, 0.85f, 0.58f, 1});
  canvas.FillBox(0, 0, kWidth, 2, kInk);
  for (int y = 2; y < 2 + kGrass; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Adding y to x slants the stripes: each row down moves them one pixel left. In row 2, x
      // from 0 to 7 is light and 8 to 17 dark. The width of 800 holds exactly 40 repeats, so the
      // pattern lines up from one edge to the other.
      const bool light = (x + y) % FlappyArt::kFloorStripe < FlappyArt::kFloorStripe / 2;
      canvas.Blend(x, y, light ? Color{0.6f, 0.88f, 0.3f, 1} : Color{0.45f, 0.75f, 0.2f, 1});
    }
  }
  canvas.FillBox(0, 2 + kGrass, kWidth, 3, {0.35f, 0.55f, 0.18f, 1});
  canvas.FillBox(0, 5 + kGrass, kWidth, 3, {0.93f, 0.75f, 0.4f, 1});
  return canvas.ToSprite({FlappyArt::kFloorPivotX, 0.5f});
}

}  // namespace

std::shared_ptr<engine::Sprite> FlappyArt::Bird() {
  static const auto sprite = PaintBird();
  return sprite;
}

std::shared_ptr<engine::Sprite> FlappyArt::Pipe(Color color) {
  static std::map<std::tuple<float, float, float>, std::shared_ptr<engine::Sprite>> painted;
  // Pipes are cached by red, green and blue alone. A new key starts as a null pointer, which the
  // next line replaces with a painted sprite.
  auto& sprite = painted[{color.r, color.g, color.b}];
  if (!sprite) sprite = PaintPipe(color);
  return sprite;
}

std::shared_ptr<engine::Sprite> FlappyArt::Floor() {
  static const auto sprite = PaintFloor();
  return sprite;
}

}  // namespace Games::Flappy
