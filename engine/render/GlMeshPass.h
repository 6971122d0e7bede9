#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/math/Color.h"
#include "engine/render/CameraView.h"
#include "engine/render/GlMeshBuffers.h"

namespace engine {

class CairoCanvas;
class Mesh;

// One mesh to draw: its local-to-world map (three axis columns, then the position) and the
// colour it is shaded in.
struct GlMeshDraw {
  const Mesh* mesh;
  std::array<float, 12> model;
  Color color;
  float depth;  // of its centre, for sorting the transparent ones
};

// Draws meshes with a depth buffer on OpenGL ES 3 into an offscreen framebuffer, flat shaded
// as the cairo path shades them: the opaque ones first, then the transparent ones far to near.
// The image is read back onto the cairo canvas, so sprites and the UI compose with it as before.
class GlMeshPass {
 public:
  // None when no GL context can be made (said once in the log).
  static std::unique_ptr<GlMeshPass> Create();
  ~GlMeshPass();
  GlMeshPass(const GlMeshPass&) = delete;
  GlMeshPass& operator=(const GlMeshPass&) = delete;

  // Over a blank canvas (only the background so far) the image replaces its pixels.
  void Draw(const CameraView& view, std::span<GlMeshDraw> draws, CairoCanvas& canvas,
            bool overBlank);

 private:
  GlMeshPass() = default;
  bool Build();
  void Resize(int width, int height);
  void SetCamera(const CameraView& view);
  void DrawAll(std::span<const GlMeshDraw> draws, Vector3 eye);
  // Premultiplied BGRA rows from the top, as cairo keeps them.
  void ReadInto(unsigned char* pixels);

  unsigned program_ = 0;
  int modelLocation_ = -1;
  int colorLocation_ = -1;
  unsigned framebuffer_ = 0;
  unsigned renderbuffers_[2] = {0, 0};  // colour, depth
  int width_ = 0;
  int height_ = 0;
  GlMeshBuffers meshes_;
};

}  // namespace engine
