#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class CanvasScaler;
class RectTransform;
}  // namespace engine

namespace Support::UIHelperScripts {

// Pages side by side, one reference screen apart, that slide together so that a chosen page
// fills the screen. Sits on the pages' parent.
class Vantor_UIPagination : public engine::Behaviour {
 public:
  engine::Ref<engine::CanvasScaler> canvasScaler;
  bool IsHorizontal = false;
  float PageSlideSpeed = 0.2f;

  void Start() override;
  // The last page at the origin, each earlier one a page further on.
  void OrderPages();
  void BringPageToView(engine::RectTransform& t);

 private:
  // The reference size along the paging axis; none without a scaler.
  float PageLength() const;
  int Axis() const { return IsHorizontal ? 0 : 1; }
};

}  // namespace Support::UIHelperScripts
