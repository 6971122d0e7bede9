/*
 * Reduces touch and mouse input to one sample, a present touch with finger id 0 hiding the mouse
 * completely.
 */
#include "engine/ui/PointerSample.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

PointerSample PointerSample::Read(const InputState& input) {
  const auto& touches = input.Touches();
  const auto touch =
      std::find_if(touches.begin(), touches.end(), [](const Touch& t) { return t.fingerId == 0; });
  if (touch != touches.end()) {
    // A cancelled touch counts as a release, so a press still gets its up, with held already
    // false.
    const bool ended = touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled;
    return {touch->position, touch->phase == TouchPhase::Began, !ended, ended};
  }
  return {input.MousePosition(), input.GetMouseButtonDown(0), input.GetMouseButton(0),
          input.GetMouseButtonUp(0)};
}

}  // namespace engine
