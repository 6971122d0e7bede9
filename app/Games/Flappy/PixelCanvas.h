#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Games::Flappy {

// Paints the game's art by hand into a texture: filled boxes and ellipses, colours laid over
// what is there by their alpha. Pixel rows count from the top.
class PixelCanvas {
 public:
  // One world unit of sprite per this many pixels.
  static constexpr float kPixelsPerUnit = 200.0f / 3;

  PixelCanvas(int width, int height);

  int Width() const { return texture_->Width(); }
  int Height() const { return texture_->Height(); }

  void Blend(int x, int y, engine::Color color);
  void FillBox(int left, int top, int width, int height, engine::Color color);
  void FillEllipse(float centreX, float centreY, float radiusX, float radiusY, engine::Color color);
  // Top rows in one colour, bottom rows in the other, blended in between.
  void FillGradient(engine::Color top, engine::Color bottom);

  // The whole canvas as a sprite; pivot in 0..1 from the bottom-left.
  std::shared_ptr<engine::Sprite> ToSprite(engine::Vector2 pivot = {0.5f, 0.5f}) const;

 private:
  std::shared_ptr<engine::Texture2D> texture_;
};

}  // namespace Games::Flappy
