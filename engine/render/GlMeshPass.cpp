#include "engine/render/GlMeshPass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/GlProgram.h"
#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// The whole projection, as CameraView::WorldToScreen does it with rows turned top-down for cairo's
// layout, comes in one matrix a draw, and the map of face normals in another: the software
// rasteriser runs this once a vertex, on the thread that draws. Each face is lit by its winding's
// normal, as cairo lights it; the colour goes out premultiplied in the order the frame stores
// colours (STORED, defined by the caller), so that it reads back as cairo's pixels.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 faceNormal;
uniform mat4 clip;
uniform mat3 normals;
uniform vec3 towardLight;
uniform float ambient;
uniform vec4 color;
flat out vec4 shade;
void main() {
  float lit = max(0.0, dot(normalize(normals * faceNormal), towardLight));
  shade = STORED(vec4(color.rgb * (ambient + (1.0 - ambient) * lit) * color.a, color.a));
  gl_Position = clip * vec4(position, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
flat in vec4 shade;
out vec4 pixel;
void main() {
  pixel = shade;
}
)";

bool IsOpaque(const GlMeshDraw& draw) {
  return draw.color.a >= 1;
}

}  // namespace

std::unique_ptr<GlMeshPass> GlMeshPass::Create(std::string_view definitions) {
  std::unique_ptr<GlMeshPass> pass(new GlMeshPass());
  pass->program_ = LinkGlProgram("mesh", kVertexShader, kFragmentShader, definitions);
  if (!pass->program_) return nullptr;
  pass->clipLocation_ = glGetUniformLocation(pass->program_, "clip");
  pass->normalsLocation_ = glGetUniformLocation(pass->program_, "normals");
  pass->colorLocation_ = glGetUniformLocation(pass->program_, "color");
  return pass;
}

GlMeshPass::~GlMeshPass() {
  glDeleteProgram(program_);
}

void GlMeshPass::SetCamera(const CameraView& view) {
  camera_ = MeshProjection(view);
  glUniform3f(glGetUniformLocation(program_, "towardLight"), kTowardLight.x, kTowardLight.y,
              kTowardLight.z);
  glUniform1f(glGetUniformLocation(program_, "ambient"), kAmbient);
}

void GlMeshPass::DrawAll(std::span<const GlMeshDraw> draws) {
  for (const GlMeshDraw& draw : draws) {
    const MeshProjection::Maps maps = camera_.For(draw.model);
    // The rasteriser would shade every vertex before finding the triangles off the screen.
    if (MeshProjection::Misses(maps, draw.mesh->GetBounds())) continue;
    glUniformMatrix4fv(clipLocation_, 1, GL_FALSE, maps.clip.data());
    glUniformMatrix3fv(normalsLocation_, 1, GL_FALSE, maps.normals.data());
    glUniform4f(colorLocation_, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
    const int count = meshes_.Bind(*draw.mesh);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
  }
}

void GlMeshPass::Draw(const CameraView& view, std::span<GlMeshDraw> draws) {
  glUseProgram(program_);
  SetCamera(view);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CCW);  // the engine's front faces wind clockwise on screen; rows are flipped
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const auto transparent = std::stable_partition(draws.begin(), draws.end(), IsOpaque);
  // Near to far, so that a face behind one drawn already fails the depth test and writes nothing.
  std::stable_sort(draws.begin(), transparent,
                   [](const GlMeshDraw& a, const GlMeshDraw& b) { return a.depth < b.depth; });
  std::stable_sort(transparent, draws.end(),
                   [](const GlMeshDraw& a, const GlMeshDraw& b) { return a.depth > b.depth; });
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  DrawAll({draws.begin(), transparent});
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  DrawAll({transparent, draws.end()});
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

}  // namespace engine
