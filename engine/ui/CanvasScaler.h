#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/UiRevision.h"

namespace engine {

// Gives the canvas beside it its scale factor: a constant one, or one that fits a reference
// resolution to the screen, matching its width (0), its height (1) or a blend of the two.
class CanvasScaler final : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode UiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    UiRevision::Bump();
  }
  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor) {
    scaleFactor_ = factor;
    UiRevision::Bump();
  }
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution) {
    referenceResolution_ = resolution;
    UiRevision::Bump();
  }
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) {
    match_ = match;
    UiRevision::Bump();
  }

  float ScaleFactorFor(Vector2 screen) const;

 private:
  ScaleMode mode_ = ScaleMode::ConstantPixelSize;
  float scaleFactor_ = 1;
  Vector2 referenceResolution_{800, 600};
  float match_ = 0;
};

}  // namespace engine
