/*
 * Draws styled text into a box, possibly rotated, on a cairo context. Draw moves the context to
 * the box's corner, has Layout load font, width, alignment and text into one reused pango layout,
 * then measures that layout to place it vertically. Because the layout is shared, each Layout call
 * overwrites the previous result. Font descriptions are cached and freed with the painter.
 */
#include "engine/render/TextPainter.h"

#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr const char* kFontFamily = "DejaVu Sans, Sans";

PangoAlignment HorizontalAlignment(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return PANGO_ALIGN_CENTER;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return PANGO_ALIGN_RIGHT;
    default:
      return PANGO_ALIGN_LEFT;
  }
}

// Pango wants valid UTF-8; broken bytes become replacement characters.
std::string ValidUtf8(std::string_view text) {
  if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
    return std::string(text);
  gchar* repaired = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string result(repaired);
  g_free(repaired);
  return result;
}

}  // namespace

TextPainter::TextPainter(cairo_t* context)
    : context_(context), layout_(pango_cairo_create_layout(context)) {
  // Lines break between words, and inside a word only when it does not fit on a line by itself.
  pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
}

TextPainter::~TextPainter() {
  for (auto& [key, font] : fonts_) pango_font_description_free(font);
  g_object_unref(layout_);
}

const PangoFontDescription* TextPainter::Font(float size, FontStyle style) {
  // Sizes are kept in quarter pixels so that tweened sizes do not grow the cache without end.
  const int quarterPixels = std::max(1, static_cast<int>(std::lround(size * 4)));
  auto& font = fonts_[{quarterPixels, style}];
  if (!font) {
    font = pango_font_description_from_string(kFontFamily);
    // An absolute size is in device units, not points, so the font map's resolution does not scale
    // it.
    pango_font_description_set_absolute_size(font, quarterPixels * PANGO_SCALE / 4.0);
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  }
  return font;
}

double TextPainter::VerticalPlacement(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return 0.5;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return 1.0;
    default:
      return 0.0;
  }
}

// The painter keeps ownership of the returned layout, so callers must not unref it. Pango copies
// the text, which lets the local string go.
PangoLayout* TextPainter::Layout(std::string_view text, const TextStyle& style, double width) {
  const std::string valid = ValidUtf8(text);
  pango_layout_set_font_description(layout_, Font(style.fontSize, style.fontStyle));
  pango_layout_set_width(layout_, static_cast<int>(width * PANGO_SCALE));
  pango_layout_set_alignment(layout_, HorizontalAlignment(style.alignment));
  pango_layout_set_text(layout_, valid.data(), static_cast<int>(valid.size()));
  return layout_;
}

void TextPainter::Draw(Vector2 topLeft, Vector2 topRight, Vector2 bottomLeft, std::string_view text,
                       const TextStyle& style) {
  const Vector2 across = topRight - topLeft, down = bottomLeft - topLeft;
  const double width = across.Magnitude(), height = down.Magnitude();
  if (text.empty() || width < 1 || style.fontSize <= 0) return;

  cairo_save(context_);
  cairo_translate(context_, topLeft.x, topLeft.y);
  // With y down, a positive angle turns clockwise: a top edge along (0, 10) makes the text run
  // downwards.
  cairo_rotate(context_, std::atan2(across.y, across.x));
  // This follows the rotation so that pango measures and draws with the context's current
  // transform.
  pango_cairo_update_layout(context_, layout_);
  Layout(text, style, width);
  int textWidth = 0, textHeight = 0;
  pango_layout_get_pixel_size(layout_, &textWidth, &textHeight);
  // A box 100 high with text 40 high leaves 60, so middle text starts at 30. Text taller than the
  // box makes the room negative: middle text then spills over both edges equally, and lower text
  // over the top.
  cairo_move_to(context_, 0, (height - textHeight) * VerticalPlacement(style.alignment));
  const Color& color = style.color;
  cairo_set_source_rgba(context_, color.r, color.g, color.b, color.a);
  pango_cairo_show_layout(context_, layout_);
  cairo_restore(context_);
}

}  // namespace engine
