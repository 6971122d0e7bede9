#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/CameraView.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UiPainter.h"

namespace engine {

struct GlMeshDraw;
struct Sprite;

// One frame's image and the drawing primitives over it, on cairo (the reference) or on the GPU.
// Points are in screen pixels, origin at the bottom-left, y up. Scene items may give each point's
// depth in front of the camera, so that a canvas with a depth buffer hides them behind meshes;
// an empty span of depths draws over everything before it.
class FrameCanvas {
 public:
  virtual ~FrameCanvas() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void BeginFrame(Color background, const CameraView& view) = 0;
  // What is drawn from here on (the UI) ignores depth.
  virtual void BeginOverlay() = 0;
  // Drops clips left open; true when the frame was drawn without error.
  virtual bool EndFrame() = 0;

  // Opaque fills can cover the hairline seams between neighbouring triangles.
  virtual void FillPolygon(std::span<const Vector2> points, Color color, bool coverSeams,
                           std::span<const float> depths) = 0;
  // The part uvMin..uvMax of the sprite (0..1 from its bottom-left) stretched over the quad.
  virtual void DrawSprite(const ScreenQuad& quad, const Sprite& sprite, Color tint, Vector2 uvMin,
                          Vector2 uvMax, std::span<const float> depths) = 0;
  virtual void DrawText(const ScreenQuad& quad, std::string_view text, const TextStyle& style) = 0;
  virtual void PushClip(const ScreenQuad& quad) = 0;
  virtual void PopClip() = 0;

  // Whether meshes go to DrawMeshes, with a depth buffer; if not, the scene paints their faces.
  virtual bool DrawsMeshes() const = 0;
  virtual void DrawMeshes(std::span<GlMeshDraw> draws) = 0;

  // Waits until the frame's pixels are drawn.
  virtual void Finish() = 0;
  // The frame's pixels, read from wherever they were drawn.
  virtual std::shared_ptr<Texture2D> ToTexture() = 0;
  virtual bool WritePng(const std::filesystem::path& path, std::string& whyNot) = 0;
};

}  // namespace engine
