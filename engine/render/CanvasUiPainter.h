#pragma once

#include "engine/ui/UiPainter.h"

namespace engine {

class FrameCanvas;

// The UI's painter for one frame, drawing onto the frame's canvas.
class CanvasUiPainter final : public UiPainter {
 public:
  explicit CanvasUiPainter(FrameCanvas& canvas) : canvas_(canvas) {}
  void FillQuad(const ScreenQuad& quad, Color color) override;
  void DrawSprite(const ScreenQuad& quad, const Sprite* sprite, Color tint, Vector2 uvMin,
                  Vector2 uvMax) override;
  void DrawText(const ScreenQuad& quad, std::string_view text, const TextStyle& style) override;
  void PushClip(const ScreenQuad& quad) override;
  void PopClip() override;

 private:
  FrameCanvas& canvas_;
};

}  // namespace engine
