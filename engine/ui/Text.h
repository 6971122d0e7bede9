#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A label drawn in its rectangle with a font size, style and alignment.
class Text final : public Graphic {
 public:
  Text() : Graphic(Color::FromBytes(50, 50, 50)) {}

  const std::string& GetText() const { return text_; }
  // Counted only when the text differs, so a label set every frame stays clean.
  void SetText(std::string text);
  float FontSize() const { return style_.fontSize; }
  void SetFontSize(float size) {
    style_.fontSize = size;
    PreferredSizeChanged();
  }
  FontStyle GetFontStyle() const { return style_.fontStyle; }
  void SetFontStyle(FontStyle style) {
    style_.fontStyle = style;
    PreferredSizeChanged();
  }
  TextAnchor Alignment() const { return style_.alignment; }
  void SetAlignment(TextAnchor alignment) { style_.alignment = alignment; }

  // A rough measure (the painter lays text out only when it draws).
  Vector2 PreferredSize() const override;

 protected:
  void OnPaint(UiPainter& painter, const ScreenQuad& quad, Color color) override;

 private:
  std::string text_;
  TextStyle style_;
};

}  // namespace engine
