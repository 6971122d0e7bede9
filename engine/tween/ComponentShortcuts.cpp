/*
 * Builds tweens for UI and render components by wrapping each one's getter and setter in lambdas
 * and handing these to the generic DOFade, DOColor or Tweens::To. The lambdas hold the component
 * by reference, so it must stay alive for as long as the tween may call them. Its address goes
 * along with each tween too.
 */
#include "engine/tween/ComponentShortcuts.h"

#include "engine/render/Material.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween DOFade(CanvasGroup& group, float endAlpha, float duration) {
  // Alpha is a plain float here, while the other fades pass a whole Color.
  return DOFade([&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); },
                endAlpha, duration, &group);
}

namespace {

// The colour of anything with GetColor and SetColor, as a tween reads and writes it.
template <typename Coloured>
std::function<Color()> ColorGetter(Coloured& coloured) {
  // Capturing the reference parameter binds to the component itself, so the lambda stays valid
  // after this function returns.
  return [&coloured] { return coloured.GetColor(); };
}
template <typename Coloured>
std::function<void(Color)> ColorSetter(Coloured& coloured) {
  return [&coloured](Color color) { coloured.SetColor(color); };
}

}  // namespace

Tween DOFade(Graphic& graphic, float endAlpha, float duration) {
  // Alpha is reached through the graphic's colour, so the fade gets the same getter and setter as
  // DOColor.
  return DOFade(ColorGetter(graphic), ColorSetter(graphic), endAlpha, duration, &graphic);
}

Tween DOColor(Graphic& graphic, Color end, float duration) {
  return DOColor(ColorGetter(graphic), ColorSetter(graphic), end, duration, &graphic);
}

Tween DOFade(SpriteRenderer& sprite, float endAlpha, float duration) {
  return DOFade(ColorGetter(sprite), ColorSetter(sprite), endAlpha, duration, &sprite);
}

Tween DOColor(SpriteRenderer& sprite, Color end, float duration) {
  return DOColor(ColorGetter(sprite), ColorSetter(sprite), end, duration, &sprite);
}

Tween DOColor(RendererComponent& renderer, Color end, std::string property, float duration) {
  // The property name is copied into both lambdas because the parameter is gone once this returns.
  // The material is fetched anew on each read and write, never kept between calls.
  return DOColor([&renderer, property] { return renderer.GetMaterial().GetColor(property); },
                 [&renderer, property](Color c) { renderer.GetMaterial().SetColor(property, c); },
                 end, duration, &renderer);
}

Tween DOFade(RendererComponent& renderer, float endAlpha, std::string property, float duration) {
  // The property must name a colour, since the fade reads and writes it as one.
  return DOFade([&renderer, property] { return renderer.GetMaterial().GetColor(property); },
                [&renderer, property](Color c) { renderer.GetMaterial().SetColor(property, c); },
                endAlpha, duration, &renderer);
}

Tween DOAnchorPos(RectTransform& rect, Vector2 end, float duration) {
  // The target is chained on afterwards, as this To call isn't given one.
  return Tweens::To<Vector2>([&rect] { return rect.AnchoredPosition(); },
                             [&rect](Vector2 p) { rect.SetAnchoredPosition(p); }, end, duration)
      .SetTarget(&rect);
}

Tween DOSizeDelta(RectTransform& rect, Vector2 end, float duration) {
  return Tweens::To<Vector2>([&rect] { return rect.SizeDelta(); },
                             [&rect](Vector2 s) { rect.SetSizeDelta(s); }, end, duration)
      .SetTarget(&rect);
}

}  // namespace engine
