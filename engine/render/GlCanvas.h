#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/FrameCanvas.h"
#include "engine/render/GlFrameTarget.h"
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
  struct Batch {
    unsigned texture = 0;
    bool blended = true;
    bool plain = false;  // holds a large fill, so takes no texture
  };
  struct Box {
    int x, y, width, height;  // framebuffer pixels
  };

  GlCanvas(int width, int height) : width_(width), height_(height) {}
  bool Build();
  // Whether an item of the texture (0 for a plain fill) may join the batch: small items join any
  // batch that has their texture or none, large ones only one of their kind and opacity.
  bool Fits(unsigned texture, bool opaque, bool large) const;
  // Adds the item's kind to the batch, drawing what was batched before when it does not fit.
  void Join(unsigned texture, bool opaque, bool large);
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
  std::unique_ptr<GlFrameTarget> target_;  // rows top-down, as cairo keeps them
  std::unique_ptr<GlMeshPass> meshes_;
  GlTextureCache textures_;
  GlTextCache texts_;
  std::vector<Vertex> vertices_;
  Batch batch_;
  std::vector<Box> clips_;
  CameraView view_;
  bool overlay_ = false;
  bool meshesDrawn_ = false;
  cairo_surface_t* readBack_ = nullptr;
  bool readBackCurrent_ = false;
};

}  // namespace engine
