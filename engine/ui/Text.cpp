#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  PreferredSizeChanged();
}

// About half an em a character and 1.2 em a line, for proportional fonts.
Vector2 Text::PreferredSize() const {
  std::size_t longest = 0;
  std::size_t lines = 1;
  std::size_t current = 0;
  for (const char c : text_) {
    if (c == '\n') {
      ++lines;
      current = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {  // count code points, not bytes
      longest = std::max(longest, ++current);
    }
  }
  return {static_cast<float>(longest) * style_.fontSize * 0.55f,
          static_cast<float>(lines) * style_.fontSize * 1.2f};
}

void Text::OnPaint(UiPainter& painter, const ScreenQuad& quad, Color color) {
  if (text_.empty()) return;
  TextStyle style = style_;
  style.color = color;
  // The size is in the canvas's units: it grows and shrinks with the canvas scaler and any
  // scale above the text, as its box does.
  style.fontSize *= std::abs(GetTransform().LossyScale().y);
  painter.DrawText(quad, text_, style);
}

}  // namespace engine
