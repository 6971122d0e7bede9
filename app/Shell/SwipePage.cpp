/*
 * Measures the first touch from Began to Ended and, if it was quick and long enough, passes it to
 * Classify, which picks the subclass hook to call.
 */
#include "app/Shell/SwipePage.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Shell {

void SwipePage::Update() {
  if (engine::Input::TouchCount() == 0) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase == engine::TouchPhase::Began) {
    startTime = engine::Time::GameTime();
    swipeStartPos = touch.position;
  } else if (touch.phase == engine::TouchPhase::Ended) {
    endTime = engine::Time::GameTime();
    swipeEndPos = touch.position;
    swipeTime = endTime - startTime;
    swipeDistance = (swipeEndPos - swipeStartPos).Magnitude();
    // Both limits are strict: with the defaults, exactly 0.5 seconds or exactly 50 units is no
    // swipe.
    if (swipeTime < maxSwipeTime && swipeDistance > minSwipeDistance) Classify();
  }
}

void SwipePage::Classify() {
  const engine::Vector2 move = swipeEndPos - swipeStartPos;
  // A tie counts as vertical. A move of (-80, 30) is horizontal and leftward, so it goes forward;
  // (40, -60) does nothing.
  if (std::abs(move.x) <= std::abs(move.y)) return;  // vertical: nothing
  if (move.x < 0) {
    OnSwipeForward();
  } else {
    OnSwipeBack();
  }
}

void SwipePage::Hide() {
  GetGameObject().SetActive(false);
}

}  // namespace Shell
