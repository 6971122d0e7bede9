/*
 * Gives each graphic its rectangle and prepares its colour and screen corners before the derived
 * class draws through OnPaint.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/UiRevision.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
  RectTransform::Ensure(GetGameObject());
}

RectTransform& Graphic::GetRectTransform() const {
  return RectTransform::Ensure(GetGameObject());
}

// A size fitter beside the graphic or a layout group above it.
void Graphic::PreferredSizeChanged() {
  // Only the direct parent is searched for a layout group; without a fitter or such a parent the
  // revision stays put.
  const Transform* parent = GetTransform().GetParent();
  if (GetComponent<ContentSizeFitter>() ||
      (parent && parent->GetGameObject().GetComponent<LayoutGroup>()))
    UiRevision::Bump();
}

void Graphic::Paint(UiPainter& painter, float groupAlpha) {
  // The alphas multiply: 0.5 in a group at 0.5 draws at 0.25. At zero or below, OnPaint is not
  // called.
  const Color color = color_.WithAlpha(color_.a * groupAlpha);
  if (color.a <= 0) return;
  const auto corners = GetRectTransform().GetWorldCorners();
  ScreenQuad quad;
  for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = {corners[i].x, corners[i].y};
  OnPaint(painter, quad, color);
}

}  // namespace engine
