/*
 * Creates a toast from the template, fills in its text, pins its panel to one screen edge and
 * schedules its removal. A template without a text or a "Panel" child still gives a toast, with
 * that step skipped.
 */
#include "app/Shell/SSTools.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Shell {

float SSTools::Seconds(Time time) {
  switch (time) {
    case Time::threeSecond:
      return 3;
    case Time::twoSecond:
      return 2;
    case Time::oneSecond:
      return 1;
  }
  // Reached only by a value outside the enumerators, which gets two seconds.
  return 2;
}

engine::GameObject* SSTools::ShowMessage(const std::string& message, Position position, Time time) {
  const engine::ObjectTemplate* source = engine::Resources::LoadTemplate(kTemplate);
  if (!source) {
    engine::Log::Warning("Toast template \"{}\" is not registered", kTemplate);
    return nullptr;
  }
  engine::GameObject* toast = engine::Instantiate(*source);
  if (auto* text = toast->GetComponentInChildren<engine::Text>()) text->SetText(message);
  if (auto* panel = toast->GetTransform().Find("Panel")) {
    auto& rect = engine::RectTransform::Ensure(panel->GetGameObject());
    const bool top = position == Position::top;
    const engine::Vector2 edge{0.5f, top ? 1.0f : 0.0f};
    rect.SetAnchorMin(edge);
    rect.SetAnchorMax(edge);
    rect.SetPivot(edge);
    // Anchor and pivot share an edge, so the offset is the gap to it: -100 moves down from the
    // top, +100 up from the bottom.
    rect.SetAnchoredPosition({0, top ? -kEdgeDistance : kEdgeDistance});
  }
  engine::Destroy(toast, Seconds(time));
  return toast;
}

}  // namespace Shell
