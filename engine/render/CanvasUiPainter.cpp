/*
 * Passes UI drawing on to the frame's canvas with empty depths, so it covers what was drawn
 * before. The one case worked out here is an image without a texture, which becomes a flat fill.
 */
#include "engine/render/CanvasUiPainter.h"

#include "engine/render/FrameCanvas.h"
#include "engine/render/Sprite.h"

namespace engine {

void CanvasUiPainter::FillQuad(const ScreenQuad& quad, Color color) {
  canvas_.FillPolygon(quad, color, false, {});
}

void CanvasUiPainter::DrawSprite(const ScreenQuad& quad, const Sprite* sprite, Color tint,
                                Vector2 uvMin, Vector2 uvMax) {
  if (sprite && sprite->texture) {
    canvas_.DrawSprite(quad, *sprite, tint, uvMin, uvMax, {});
    return;
  }
  // Without art the image still shows its tint over the part it fills.
  const auto at = [&](float u, float v) {
    // Corners run bottom-left, top-left, top-right, bottom-right, so u moves along the bottom and
    // top edges and v between them, which also holds for a turned quad.
    const Vector2 bottom = Vector2::LerpUnclamped(quad[0], quad[3], u);
    const Vector2 top = Vector2::LerpUnclamped(quad[1], quad[2], u);
    return Vector2::LerpUnclamped(bottom, top, v);
  };
  // With uvMin (0, 0) and uvMax (0.5, 1) this fills the left half of the quad.
  canvas_.FillPolygon(ScreenQuad{at(uvMin.x, uvMin.y), at(uvMin.x, uvMax.y), at(uvMax.x, uvMax.y),
                                 at(uvMax.x, uvMin.y)},
                      tint, false, {});
}

void CanvasUiPainter::DrawText(const ScreenQuad& quad, std::string_view text,
                              const TextStyle& style) {
  canvas_.DrawText(quad, text, style);
}

void CanvasUiPainter::PushClip(const ScreenQuad& quad) {
  canvas_.PushClip(quad);
}

void CanvasUiPainter::PopClip() {
  canvas_.PopClip();
}

}  // namespace engine
