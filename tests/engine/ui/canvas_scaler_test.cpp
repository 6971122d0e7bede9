/*
 * Checks the scale factor computed for a 540 by 960 screen against a table of modes, reference
 * sizes and match values, on a scaler without a canvas.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"

using namespace engine;

TEST(CanvasScalerTest, ScaleFactorFitsTheReferenceResolutionToTheScreen) {
  struct Case {
    CanvasScaler::ScaleMode mode;
    Vector2 reference;
    float match;
    float expected;
  };
  using Mode = CanvasScaler::ScaleMode;
  const Case cases[] = {
      {Mode::ConstantPixelSize, {800, 600}, 0, 2},  // the constant factor, 2 below
      {Mode::ScaleWithScreenSize, {1080, 1920}, 0, 0.5f},
      {Mode::ScaleWithScreenSize, {1080, 1920}, 1, 0.5f},
      {Mode::ScaleWithScreenSize, {1080, 1080}, 0, 0.5f},
      {Mode::ScaleWithScreenSize, {1080, 1080}, 1, 960.0f / 1080},
      {Mode::ScaleWithScreenSize, {1080, 1080}, 0.5f, 2.0f / 3},  // geometric mean
      {Mode::ScaleWithScreenSize, {0, 1080}, 0.5f, 1},            // unusable reference
  };
  for (const Case& c : cases) {
    CanvasScaler scaler;
    scaler.SetUiScaleMode(c.mode);
    // Set for all cases, though just the constant mode returns it.
    scaler.SetScaleFactor(2);
    scaler.SetReferenceResolution(c.reference);
    scaler.SetMatchWidthOrHeight(c.match);
    // For the 1080 square, width gives 540 / 1080 = 0.5 and height 960 / 1080 = 0.889; match 0.5
    // gives sqrt(0.5 * 0.889) = 0.667.
    EXPECT_NEAR(scaler.ScaleFactorFor({540, 960}), c.expected, 1e-4f)
        << c.reference.x << " x " << c.reference.y << " match " << c.match;
  }
}
