#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/FrameCanvas.h"
#include "engine/render/GlMeshPass.h"
#include "engine/render/GlTextCache.h"
#include "engine/render/GlTextureCache.h"

namespace engine {

// A frame drawn on OpenGL ES 3 into one offscreen framebuffer with a depth buffer: fills, sprites
// and text batched into as few draws as their textures allow, meshes depth-tested among them. The
// pixels stay on the GPU until asked for.
class GlCanvas final : public FrameCanvas {
 public:
  // None when no GL context can be made (said once in the log) or the shaders do not build.
  static std::unique_ptr<GlCanvas> Create(int width, int height);
  ~GlCanvas() override;
  GlCanvas(const GlCanvas&) = delete;
  GlCanvas& operator=(const GlCanvas&) = delete;

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void BeginFrame(Color background, const CameraView& view) override;
  void BeginOverlay() override;
  bool EndFrame() override;

  void FillPolygon(std::span<const Vector2> points, Color color, bool coverSeams,
                   std::span<const float> depths) override;
  void DrawSprite(const ScreenQuad& quad, const Sprite& sprite, Color tint, Vector2 uvMin,
                  Vector2 uvMax, std::span<const float> depths) override;
  void DrawText(const ScreenQuad& quad, std::string_view text, const TextStyle& style) override;
  void PushClip(const ScreenQuad& quad) override;
  void PopClip() override;

  bool DrawsMeshes() const override { return true; }
  void DrawMeshes(std::span<GlMeshDraw> draws) override;

  void Finish() override;
  std::shared_ptr<Texture2D> ToTexture() override;
  bool WritePng(const std::filesystem::path& path, std::string& whyNot) override;

  // Draws the frame over the bound framebuffer (a window's) of the given size.
  void Present(int width, int height);
  const GlTextureCache& Textures() const { return textures_; }
  const GlTextCache& Texts() const { return texts_; }

 private:
  struct Vertex {
    float x, y, z;  // screen pixels; z in normalised device depth
    float u, v;     // below 0: no texture
    float bounds[4];  // u and v are kept within: the texels of the region shown
    std::uint8_t color[4];  // premultiplied RGBA
  };
  struct Box {
    int x, y, width, height;  // framebuffer pixels
  };

  GlCanvas(int width, int height) : width_(width), height_(height) {}
  bool Build();
  // Starts a batch on the texture (0 for plain fills), drawing what was batched on another.
  void UseTexture(unsigned texture);
  void AddVertex(Vector2 point, float depth, Vector2 uv, const std::array<float, 4>& bounds,
                 Color premultiplied);
  void Flush();
  void ApplyState();
  float DeviceDepth(std::span<const float> depths, std::size_t i) const;
  cairo_surface_t* ReadBack();

  int width_;
  int height_;
  unsigned fillProgram_ = 0;
  unsigned texturedProgram_ = 0;
  unsigned presentProgram_ = 0;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;  // rows top-down, premultiplied BGRA, as cairo keeps them
  unsigned depth_ = 0;
  std::unique_ptr<GlMeshPass> meshes_;
  GlTextureCache textures_;
  GlTextCache texts_;
  std::vector<Vertex> vertices_;
  unsigned batchTexture_ = 0;
  std::vector<Box> clips_;
  CameraView view_;
  bool overlay_ = false;
  bool meshesDrawn_ = false;
  cairo_surface_t* readBack_ = nullptr;
  bool readBackCurrent_ = false;
};

}  // namespace engine
