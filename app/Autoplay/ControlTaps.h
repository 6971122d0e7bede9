#pragma once

#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class InputState;
}  // namespace engine

// How a driver touches the UI: at a control's middle, in screen pixels, where the overlay
// canvases lay their controls out.
namespace Autoplay {

engine::Vector2 CentreOf(engine::GameObject& control);
// A finger put down and lifted at the control's middle.
void Tap(engine::InputState& input, engine::GameObject& control);
// Taps the active control of that name; false when there is none.
bool TapNamed(engine::InputState& input, std::string_view name);

}  // namespace Autoplay
