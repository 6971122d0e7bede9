/*
 * Declares a swipe page with a neighbour on each side. A back swipe runs the same method as a back
 * click, so the two cannot differ.
 */
#pragma once

#include "app/Shell/SwipePage.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Shell {

// The middle on-boarding page.
class S2 : public SwipePage {
 public:
  engine::Ref<engine::GameObject> S1;
  engine::Ref<engine::GameObject> S3;

  void OnS2Clicked();
  void OnClickedBackS2();

 protected:
  void OnSwipeForward() override;
  void OnSwipeBack() override { OnClickedBackS2(); }
};

}  // namespace Shell
