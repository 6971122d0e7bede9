/*
 * Declares a swipe page with one neighbour, S2: swiping forward leads there, and swiping back does
 * nothing.
 */
#pragma once

#include "app/Shell/SwipePage.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Shell {

// The first on-boarding page.
class S1 : public SwipePage {
 public:
  engine::Ref<engine::GameObject> S2;

 protected:
  void OnSwipeForward() override;
  void OnSwipeBack() override {}
};

}  // namespace Shell
