#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/UiRevision.h"

namespace engine {

// Sizes its own rectangle to what its content asks for (its layout group, else its graphic),
// per axis, keeping the anchors.
class ContentSizeFitter final : public Behaviour {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode HorizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode mode) {
    fit_[0] = mode;
    UiRevision::Bump();
  }
  FitMode VerticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode mode) {
    fit_[1] = mode;
    UiRevision::Bump();
  }

  void Fit();

 private:
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
