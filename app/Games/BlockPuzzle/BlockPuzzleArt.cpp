/*
 * Makes the block's look in code: a grey bevelled square with rounded, softened corners, and a
 * palette to tint it with. BlockSprite takes each pixel's brightness from Light and its alpha from
 * Coverage, then keeps the finished sprite for later calls.
 */
#include "app/Games/BlockPuzzle/BlockPuzzleArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace Games::BlockPuzzle {

namespace {

constexpr int kBlockPixels = 64;
constexpr int kBevel = 7;
constexpr float kCornerRadius = 6;

constexpr std::array<engine::Color, 7> kPalette = {{
    {0.98f, 0.36f, 0.38f, 1},
    {1, 0.64f, 0.22f, 1},
    {1, 0.86f, 0.26f, 1},
    {0.35f, 0.85f, 0.45f, 1},
    {0.25f, 0.78f, 0.95f, 1},
    {0.45f, 0.52f, 1, 1},
    {0.8f, 0.45f, 0.98f, 1},
}};

// How far inside the rounded square the pixel lies, 0 outside.
float Coverage(int x, int y) {
  const float last = kBlockPixels - 1;
  // The nearest point of the square inset by the radius. Pixel (0, 30) lies 6 from it and gets
  // 0.5, pixel (1, 30) gets 1, and the corner (0, 0), about 8.5 away, gets 0.
  const float cx = std::clamp(static_cast<float>(x), kCornerRadius, last - kCornerRadius);
  const float cy = std::clamp(static_cast<float>(y), kCornerRadius, last - kCornerRadius);
  const float distance = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
  return std::clamp(kCornerRadius + 0.5f - distance, 0.0f, 1.0f);
}

// Lit edges at the top and left, shaded ones at the bottom and right.
float Light(int x, int y) {
  const int fromRight = kBlockPixels - 1 - x;
  const int fromBottom = kBlockPixels - 1 - y;
  // The order of the tests settles the corners: comparing x with y splits the lit ones along the
  // diagonal, while the bottom right goes wholly to the bottom edge.
  if (y < kBevel && y <= x && y <= fromRight) return 1;
  if (x < kBevel && x <= y && x <= fromBottom) return 0.95f;
  if (fromBottom < kBevel) return 0.62f;
  if (fromRight < kBevel) return 0.7f;
  return 0.84f;
}

}  // namespace

engine::Color BlockPuzzleArt::ShapeColor(int shapeId) {
  // Ids wrap round the seven colours and lose their sign, so 7 gives the first and -9 the third.
  return kPalette[static_cast<std::size_t>(std::abs(shapeId)) % kPalette.size()];
}

std::shared_ptr<engine::Sprite> BlockPuzzleArt::BlockSprite() {
  static const std::shared_ptr<engine::Sprite> sprite = [] {
    auto texture = std::make_shared<engine::Texture2D>(kBlockPixels, kBlockPixels, "Block");
    for (int y = 0; y < kBlockPixels; ++y) {
      for (int x = 0; x < kBlockPixels; ++x) {
        const float light = Light(x, y);
        texture->SetPixel(x, y, {light, light, light, Coverage(x, y)});
      }
    }
    return engine::Sprite::Create(texture, {0, 0, kBlockPixels, kBlockPixels});
  }();
  return sprite;
}

}  // namespace Games::BlockPuzzle
