/*
 * Every shape ends in Blend, which drops pixels outside the canvas and lays the colour over what
 * is there, so the order of drawing decides what covers what. The canvas starts fully clear, and
 * ToSprite wraps the whole texture.
 */
#include "app/Games/Flappy/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace Games::Flappy {

PixelCanvas::PixelCanvas(int width, int height)
    : texture_(engine::Texture2D::Solid(width, height, engine::Color::Clear())) {}

void PixelCanvas::Blend(int x, int y, engine::Color color) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  // An opaque colour covers what is under it: the blend below would give the colour itself.
  if (color.a == 1) {
    texture_->SetPixel(x, y, color);
    return;
  }
  const engine::Color under = texture_->GetPixel(x, y);
  // Half-opaque over half-opaque gives 0.5 + 0.5 * 0.5 = 0.75; mix divides by this, so the stored
  // colour is not darkened by its own alpha.
  const float alpha = color.a + under.a * (1 - color.a);
  // Clear over clear leaves nothing to divide by.
  if (alpha <= 0) return;
  const auto mix = [&](float over, float below) {
    return (over * color.a + below * under.a * (1 - color.a)) / alpha;
  };
  texture_->SetPixel(x, y,
                     {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), alpha});
}

void PixelCanvas::FillBox(int left, int top, int width, int height, engine::Color color) {
  // Clipping here keeps the loops short for a box that is largely off the canvas; a zero or
  // negative size draws nothing.
  for (int y = std::max(top, 0); y < std::min(top + height, Height()); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + width, Width()); ++x) Blend(x, y, color);
  }
}

void PixelCanvas::FillEllipse(float centreX, float centreY, float radiusX, float radiusY,
                              engine::Color color) {
  if (radiusX <= 0 || radiusY <= 0) return;
  const int top = static_cast<int>(std::floor(centreY - radiusY));
  const int bottom = static_cast<int>(std::ceil(centreY + radiusY));
  const int left = static_cast<int>(std::floor(centreX - radiusX));
  const int right = static_cast<int>(std::ceil(centreX + radiusX));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      // The distance is taken from the pixel's centre, hence the half, and scaled so that the
      // ellipse's edge lies at 1.
      const float dx = (static_cast<float>(x) + 0.5f - centreX) / radiusX;
      const float dy = (static_cast<float>(y) + 0.5f - centreY) / radiusY;
      if (dx * dx + dy * dy <= 1) Blend(x, y, color);
    }
  }
}

void PixelCanvas::FillGradient(engine::Color top, engine::Color bottom) {
  // At least 1, so a canvas of one row does not divide by zero and simply takes the top colour.
  const float last = static_cast<float>(std::max(Height() - 1, 1));
  for (int y = 0; y < Height(); ++y) {
    FillBox(0, y, Width(), 1, engine::Color::Lerp(top, bottom, static_cast<float>(y) / last));
  }
}

std::shared_ptr<engine::Sprite> PixelCanvas::ToSprite(engine::Vector2 pivot) const {
  const engine::Rect whole{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
  return engine::Sprite::Create(texture_, whole, pivot, kPixelsPerUnit);
}

}  // namespace Games::Flappy
