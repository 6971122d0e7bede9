#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/CameraView.h"
#include "engine/render/GlMeshBuffers.h"
#include "engine/render/MeshProjection.h"

namespace engine {

class Mesh;

// One mesh to draw: its local-to-world map (three axis columns, then the position) and the
// colour it is shaded in.
struct GlMeshDraw {
  const Mesh* mesh;
  std::array<float, 12> model;
  Color color;
  float depth;  // of its centre, for sorting the transparent ones
};

// Draws meshes into the bound framebuffer with its depth buffer, flat shaded as the cairo path
// shades them: the opaque ones first, near to far, then the transparent ones far to near. Rows
// come out top-down and colours premultiplied, as cairo keeps its pixels. Needs the GL context
// current.
class GlMeshPass {
 public:
  // None when the shaders do not build (said in the log). The definitions give STORED(colour),
  // the order the frame's colours are kept in.
  static std::unique_ptr<GlMeshPass> Create(std::string_view definitions);
  ~GlMeshPass();
  GlMeshPass(const GlMeshPass&) = delete;
  GlMeshPass& operator=(const GlMeshPass&) = delete;

  // Leaves blending on and the depth test on with depth writes off.
  void Draw(const CameraView& view, std::span<GlMeshDraw> draws);
  // Frees the buffers of meshes not drawn this frame.
  void EndFrame() { meshes_.EndFrame(); }

 private:
  GlMeshPass() = default;
  void SetCamera(const CameraView& view);
  void DrawAll(std::span<const GlMeshDraw> draws);

  unsigned program_ = 0;
  MeshProjection camera_;
  int clipLocation_ = -1;
  int normalsLocation_ = -1;
  int colorLocation_ = -1;
  GlMeshBuffers meshes_;
};

}  // namespace engine
