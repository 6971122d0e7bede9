/*
 * Draws a frame into an in-memory cairo surface, where later calls paint over earlier ones and
 * depths are ignored. BeginFrame clears the surface, the drawing and clip calls follow, and
 * EndFrame closes clips still open and flushes before the pixels are read out. Incoming points
 * have y up while cairo's y runs down, so geometry is flipped on its way in.
 */
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/FrameCanvas.h"
#include "engine/render/SpriteSurfaceCache.h"
#include "engine/render/TextPainter.h"

namespace engine {

// The reference canvas: a frame drawn with cairo, antialiased, meshes painted face by face.
class CairoCanvas final : public FrameCanvas {
 public:
  CairoCanvas(int width, int height);
  ~CairoCanvas() override;
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void BeginFrame(Color background, const CameraView& view) override;
  void BeginOverlay() override {}
  bool EndFrame() override;

  void FillPolygon(std::span<const Vector2> points, Color color, bool coverSeams,
                   std::span<const float> depths) override;
  void DrawSprite(const ScreenQuad& quad, const Sprite& sprite, Color tint, Vector2 uvMin,
                  Vector2 uvMax, std::span<const float> depths) override;
  void DrawText(const ScreenQuad& quad, std::string_view text, const TextStyle& style) override;
  void PushClip(const ScreenQuad& quad) override;
  void PopClip() override;

  bool DrawsMeshes() const override { return false; }
  void DrawMeshes(std::span<GlMeshDraw>) override {}

  void Finish() override {}
  std::shared_ptr<Texture2D> ToTexture() override;
  bool WritePng(const std::filesystem::path& path, std::string& whyNot) override;

 private:
  // On a canvas 100 pixels high, y 30 from the bottom becomes 70 from the top.
  Vector2 ToDevice(Vector2 screen) const {
    return {screen.x, static_cast<float>(height_) - screen.y};
  }
  void TracePolygon(std::span<const Vector2> points);
  void TraceBoundingBox(std::span<const Vector2> points);

  // Declaration order matters: the surface is created from the size, the context from the surface
  // and the text painter from the context.
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* context_;
  SpriteSurfaceCache sprites_;
  std::unique_ptr<TextPainter> text_;
  // Counts saved states not yet restored, so a surplus PopClip does nothing and EndFrame knows how
  // many to unwind.
  int clipDepth_ = 0;
};

}  // namespace engine
