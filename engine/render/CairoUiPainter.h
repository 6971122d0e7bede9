#pragma once

#include "engine/ui/UiPainter.h"

namespace engine {

class CairoCanvas;

// The UI's painter for one frame, drawing onto the frame's canvas.
class CairoUiPainter final : public UiPainter {
 public:
  explicit CairoUiPainter(CairoCanvas& canvas) : canvas_(canvas) {}
  void FillQuad(const ScreenQuad& quad, Color color) override;
  void DrawSprite(const ScreenQuad& quad, const Sprite* sprite, Color tint, Vector2 uvMin,
                  Vector2 uvMax) override;
  void DrawText(const ScreenQuad& quad, std::string_view text, const TextStyle& style) override;
  void PushClip(const ScreenQuad& quad) override;
  void PopClip() override;

 private:
  CairoCanvas& canvas_;
};

}  // namespace engine
