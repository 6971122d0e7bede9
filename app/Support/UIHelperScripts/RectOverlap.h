#pragma once

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Support::UIHelperScripts {

// Whether the box around an object's rectangle and every rectangle below it overlaps the frame's
// rectangle, both taken in the frame's own units: a panel against its canvas, a row against the
// viewport of its list.
bool OverlapsRect(const engine::GameObject& object, const engine::RectTransform& frame,
                  bool includeInactive);

}  // namespace Support::UIHelperScripts
