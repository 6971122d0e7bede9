/*
 * Turns a control into a screen point and injects a press and a lift there; TapNamed finds the
 * control first and then goes through Tap.
 */
#include "app/Autoplay/ControlTaps.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Autoplay {

engine::Vector2 CentreOf(engine::GameObject& control) {
  const auto corners = engine::RectTransform::Ensure(control).GetWorldCorners();
  // Corners 0 and 2 are diagonal opposites: (10, 20) and (50, 40) give (30, 30).
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

void Tap(engine::InputState& input, engine::GameObject& control) {
  const engine::Vector2 centre = CentreOf(control);
  input.PointerDown(centre);
  input.PointerUp(centre);
}

bool TapNamed(engine::InputState& input, std::string_view name) {
  engine::GameObject* control = engine::GameObject::Find(name);
  if (!control || !control->GetComponent<engine::RectTransform>()) return false;
  Tap(input, *control);
  return true;
}

}  // namespace Autoplay
