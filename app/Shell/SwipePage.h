#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace Shell {

// An on-boarding page that turns a quick, long enough horizontal swipe of the first touch
// into a step forward (to the left) or back (to the right).
class SwipePage : public engine::Behaviour {
 public:
  float maxSwipeTime = 0.5f;
  float minSwipeDistance = 50;

  void Update() override;

 protected:
  virtual void OnSwipeForward() = 0;
  virtual void OnSwipeBack() = 0;
  // Hides this page.
  void Hide();

 private:
  void Classify();

  float startTime = 0;
  float endTime = 0;
  float swipeTime = 0;
  engine::Vector2 swipeStartPos;
  engine::Vector2 swipeEndPos;
  float swipeDistance = 0;
};

}  // namespace Shell
