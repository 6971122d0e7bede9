#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class RendererComponent;
class SpriteRenderer;

// Fades and colours of UI and sprites, and moves of UI rectangles, targeted at the component:
// they end silently with it and DOKill(component) reaches them.
Tween DOFade(CanvasGroup& group, float endAlpha, float duration);
Tween DOFade(Graphic& graphic, float endAlpha, float duration);
Tween DOColor(Graphic& graphic, Color end, float duration);
Tween DOFade(SpriteRenderer& sprite, float endAlpha, float duration);
Tween DOColor(SpriteRenderer& sprite, Color end, float duration);
// A named colour property of the renderer's own material ("_Color" is the main one).
Tween DOColor(RendererComponent& renderer, Color end, std::string property, float duration);
Tween DOFade(RendererComponent& renderer, float endAlpha, std::string property, float duration);
Tween DOAnchorPos(RectTransform& rect, Vector2 end, float duration);
Tween DOSizeDelta(RectTransform& rect, Vector2 end, float duration);

}  // namespace engine
