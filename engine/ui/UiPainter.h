#pragma once

#include <array>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Sprite;

// Corners of a quad in screen pixels, in the order bottom-left, top-left, top-right,
// bottom-right (y grows upwards, origin at the bottom-left of the screen).
using ScreenQuad = std::array<Vector2, 4>;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextStyle {
  float fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  Color color = Color::Black();
};

// What UI graphics draw with. The renderer implements it (over cairo); UI code only calls it,
// so the toolkit does not depend on how frames are drawn.
class UiPainter {
 public:
  virtual ~UiPainter() = default;
  virtual void FillQuad(const ScreenQuad& quad, Color color) = 0;
  // The sprite stretched over the quad and tinted; no sprite draws the tint alone. uvMin/uvMax
  // select the part of the sprite shown (for filled images).
  virtual void DrawSprite(const ScreenQuad& quad, const Sprite* sprite, Color tint,
                          Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1}) = 0;
  virtual void DrawText(const ScreenQuad& quad, std::string_view text, const TextStyle& style) = 0;
  // Everything painted until PopClip is cut to the quad's bounding box.
  virtual void PushClip(const ScreenQuad& quad) = 0;
  virtual void PopClip() = 0;
};

}  // namespace engine
