#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/SpriteSurfaceCache.h"
#include "engine/render/TextPainter.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UiPainter.h"

namespace engine {

struct Sprite;

// One frame's image and the drawing primitives over it. Every point taken is in screen pixels,
// origin at the bottom-left, y up; the canvas turns them into cairo's top-down rows.
class CairoCanvas {
 public:
  CairoCanvas(int width, int height);
  ~CairoCanvas();
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }

  void BeginFrame(Color background);
  // Drops clips left open; true when cairo reported no error.
  bool EndFrame();

  // Opaque fills can cover the hairline seams between neighbouring triangles.
  void FillPolygon(std::span<const Vector2> points, Color color, bool coverSeams = false);
  // The part uvMin..uvMax of the sprite (0..1 from its bottom-left) stretched over the quad.
  void DrawSprite(const ScreenQuad& quad, const Sprite& sprite, Color tint, Vector2 uvMin = {0, 0},
                  Vector2 uvMax = {1, 1});
  void DrawText(const ScreenQuad& quad, std::string_view text, const TextStyle& style);
  void PushClip(const ScreenQuad& quad);
  void PopClip();

  Color Background() const { return background_; }
  // An image drawn elsewhere, in cairo's premultiplied BGRA rows from the top: written over the
  // frame's pixels, or into a layer then painted over them.
  unsigned char* PixelsToReplace();
  void PixelsReplaced();
  unsigned char* LayerPixels();
  void DrawLayer();

  std::shared_ptr<Texture2D> ToTexture() const;
  bool WritePng(const std::filesystem::path& path, std::string& whyNot) const;

 private:
  Vector2 ToDevice(Vector2 screen) const {
    return {screen.x, static_cast<float>(height_) - screen.y};
  }
  void TracePolygon(std::span<const Vector2> points);
  void TraceBoundingBox(std::span<const Vector2> points);

  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* context_;
  cairo_surface_t* layer_ = nullptr;
  Color background_;
  SpriteSurfaceCache sprites_;
  std::unique_ptr<TextPainter> text_;
  int clipDepth_ = 0;
};

}  // namespace engine
