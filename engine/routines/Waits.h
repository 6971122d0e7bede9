#pragma once

#include <functional>

namespace engine {

// What a routine can co_await, besides another Routine, a RoutineHandle and a
// std::shared_ptr to an AwaitableOperation.

// Resumes in the next frame, after Update.
struct NextFrame {};
// Game time: frozen while the time scale is 0. A wait of 0 still lasts until the next frame.
struct WaitForSeconds {
  float seconds;
};
// Real time: runs at any time scale.
struct WaitForSecondsRealtime {
  float seconds;
};
// Resumes at the end of this frame, after rendering.
struct WaitForEndOfFrame {};
// Resumes after the next fixed step.
struct WaitForFixedUpdate {};
// Checked once a frame after Update, from the next frame on.
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

}  // namespace engine
