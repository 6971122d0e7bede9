#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
  RectTransform::Ensure(GetGameObject());
}

RectTransform& Graphic::GetRectTransform() const {
  return RectTransform::Ensure(GetGameObject());
}

void Graphic::Paint(UiPainter& painter, float groupAlpha) {
  const Color color = color_.WithAlpha(color_.a * groupAlpha);
  if (color.a <= 0) return;
  const auto corners = GetRectTransform().GetWorldCorners();
  ScreenQuad quad;
  for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = {corners[i].x, corners[i].y};
  OnPaint(painter, quad, color);
}

}  // namespace engine
