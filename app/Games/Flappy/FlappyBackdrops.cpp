/*
 * Paints the day and night skies from one recipe, which differs between them just in its palette
 * and number of stars. Paint works from back to front: sky gradient, stars, clouds, buildings,
 * then bushes, each layer covering part of the one before. One generator with a fixed seed serves
 * the stars first and then the buildings. Each finished sky is kept in a function-local static and
 * shared from then on.
 */
#include "app/Games/Flappy/FlappyBackdrops.h"

#include "app/Games/Flappy/PixelCanvas.h"
#include "engine/core/Random.h"

namespace Games::Flappy {

namespace {

using engine::Color;

// The floor hides the bottom rows; the skyline stands on it.
constexpr int kGround = FlappyBackdrops::kHeight - 66;

// Day and Night fill this by position, so the order of the fields must match the order of their
// colour lists.
struct Palette {
  Color skyTop, skyBottom, cloud, city, window, bush;
};

void Clouds(PixelCanvas& canvas, Color color) {
  // The puffs start left of the canvas and run past its right edge, so the cloud bank has no gap
  // at either side.
  for (int x = -10; x < FlappyBackdrops::kWidth + 20; x += 26) {
    const float bump = static_cast<float>((x * 7) % 13);
    canvas.FillEllipse(static_cast<float>(x), kGround - 80 - bump, 24, 18 + bump / 2, color);
  }
  // Fills in below the puffs. The box ends at row 406, and the lowest roof is at row 398, so its
  // lower edge is covered except in the narrow gaps between buildings.
  canvas.FillBox(0, kGround - 80, FlappyBackdrops::kWidth, 40, color);
}

void City(PixelCanvas& canvas, const Palette& palette, engine::RandomGenerator& random) {
  for (int x = 0; x < FlappyBackdrops::kWidth;) {
    const int width = random.Range(16, 30);
    const int height = random.Range(28, 62);
    // The box is two pixels narrower than the step to the next building, which leaves a gap
    // between neighbours. The last one may run past the right edge.
    canvas.FillBox(x, kGround - 20 - height, width - 2, height + 20, palette.city);
    // Windows begin six rows under the roof. The shortest building, 28 high, has its roof at row
    // 398 and windows at rows 404, 412 and 420.
    for (int wy = kGround - 14 - height; wy < kGround - 24; wy += 8) {
      // The limit keeps a margin at the right wall: a building of width 16 is painted 14 wide and
      // gets windows at offsets 3 and 9, the second ending at offset 11.
      for (int wx = x + 3; wx < x + width - 6; wx += 6)
        canvas.FillBox(wx, wy, 3, 4, palette.window);
    }
    x += width;
  }
}

void Bushes(PixelCanvas& canvas, Color color) {
  for (int x = -6; x < FlappyBackdrops::kWidth + 20; x += 18) {
    const float bump = static_cast<float>((x * 5) % 9);
    // The bump raises the centre and lengthens the vertical radius by the same amount, so a bush's
    // foot stays at kGround + 6 while its top rises by twice the bump.
    canvas.FillEllipse(static_cast<float>(x), kGround - 8 - bump, 14, 14 + bump, color);
  }
  canvas.FillBox(0, kGround - 8, FlappyBackdrops::kWidth, 8, color);
}

std::shared_ptr<engine::Sprite> Paint(const Palette& palette, int stars) {
  PixelCanvas canvas(FlappyBackdrops::kWidth, FlappyBackdrops::kHeight);
  canvas.FillGradient(palette.skyTop, palette.skyBottom);
  // The art is the same on every run, whatever the game's seed.
  engine::RandomGenerator random(11);
  // Stars draw from the generator before City does, so a different number of stars also gives a
  // different skyline. They are placed above about row 306, clear of the clouds.
  for (int i = 0; i < stars; ++i) {
    canvas.FillBox(random.Range(0, FlappyBackdrops::kWidth), random.Range(0, kGround - 140), 2, 2,
                   {1, 1, 0.9f, random.Range(0.4f, 1.0f)});
  }
  Clouds(canvas, palette.cloud);
  City(canvas, palette, random);
  Bushes(canvas, palette.bush);
  return canvas.ToSprite();
}

}  // namespace

std::shared_ptr<engine::Sprite> FlappyBackdrops::Day() {
  static const auto sprite = Paint({{0.31f, 0.75f, 0.86f, 1},
                                    {0.62f, 0.88f, 0.93f, 1},
                                    {0.92f, 0.98f, 0.96f, 1},
                                    {0.72f, 0.9f, 0.85f, 1},
                                    {0.85f, 0.96f, 0.93f, 1},
                                    {0.5f, 0.82f, 0.38f, 1}},
                                   0);
  return sprite;
}

std::shared_ptr<engine::Sprite> FlappyBackdrops::Night() {
  static const auto sprite = Paint({{0.03f, 0.08f, 0.2f, 1},
                                    {0.1f, 0.28f, 0.42f, 1},
                                    {0.2f, 0.36f, 0.5f, 1},
                                    {0.12f, 0.22f, 0.32f, 1},
                                    {0.98f, 0.86f, 0.45f, 1},
                                    {0.14f, 0.42f, 0.28f, 1}},
                                   60);
  return sprite;
}

}  // namespace Games::Flappy
