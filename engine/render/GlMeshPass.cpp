#include "engine/render/GlMeshPass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/GlProgram.h"
#include "engine/render/Lighting.h"

namespace engine {
namespace {

// Projects as CameraView::WorldToScreen does, with rows turned top-down for cairo's layout. The
// model map is taken relative to the camera, so that a tower hundreds of units deep keeps its
// precision. Each face is lit by its winding's normal, as cairo lights it; the colour goes out
// premultiplied and swizzled to BGRA, so that it reads back as cairo's pixels.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 faceNormal;
uniform mat4 model;
uniform vec3 right, up, forward, towardLight;
uniform vec2 scale;  // viewport units per world unit across, at unit depth when in perspective
uniform float orthographic, nearClip, farClip, ambient;
uniform vec4 color;
flat out vec4 shade;
void main() {
  vec3 offset = (model * vec4(position, 1.0)).xyz;
  mat3 linear = mat3(model);
  vec3 normal = normalize(sign(determinant(linear)) * (transpose(inverse(linear)) * faceNormal));
  float lit = max(0.0, dot(normal, towardLight));
  shade = vec4(color.rgb * (ambient + (1.0 - ambient) * lit) * color.a, color.a).bgra;
  float depth = dot(offset, forward);
  float w = mix(depth, 1.0, orthographic);
  float range = farClip - nearClip;
  float perspectiveZ = (depth * (farClip + nearClip) - 2.0 * farClip * nearClip) / range;
  float orthographicZ = 2.0 * (depth - nearClip) / range - 1.0;
  gl_Position = vec4(dot(offset, right) * scale.x, -dot(offset, up) * scale.y,
                     mix(perspectiveZ, orthographicZ, orthographic), w);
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

std::unique_ptr<GlMeshPass> GlMeshPass::Create() {
  std::unique_ptr<GlMeshPass> pass(new GlMeshPass());
  pass->program_ = LinkGlProgram("mesh", kVertexShader, kFragmentShader);
  if (!pass->program_) return nullptr;
  pass->modelLocation_ = glGetUniformLocation(pass->program_, "model");
  pass->colorLocation_ = glGetUniformLocation(pass->program_, "color");
  return pass;
}

GlMeshPass::~GlMeshPass() {
  glDeleteProgram(program_);
}

void GlMeshPass::SetCamera(const CameraView& view) {
  const auto set3 = [&](const char* name, Vector3 v) {
    glUniform3f(glGetUniformLocation(program_, name), v.x, v.y, v.z);
  };
  set3("right", view.right);
  set3("up", view.up);
  set3("forward", view.forward);
  set3("towardLight", kTowardLight);
  const float halfHeight = view.orthographic ? view.orthographicSize : view.tanHalfFieldOfView;
  glUniform2f(glGetUniformLocation(program_, "scale"), 1 / (halfHeight * view.aspect),
              1 / halfHeight);
  glUniform1f(glGetUniformLocation(program_, "orthographic"), view.orthographic ? 1.0f : 0.0f);
  glUniform1f(glGetUniformLocation(program_, "nearClip"), view.nearClip);
  glUniform1f(glGetUniformLocation(program_, "farClip"), view.farClip);
  glUniform1f(glGetUniformLocation(program_, "ambient"), kAmbient);
}

void GlMeshPass::DrawAll(std::span<const GlMeshDraw> draws, Vector3 eye) {
  for (const GlMeshDraw& draw : draws) {
    const auto& m = draw.model;
    const float model[16] = {m[0], m[1], m[2], 0, m[3],         m[4],          m[5],          0,
                             m[6], m[7], m[8], 0, m[9] - eye.x, m[10] - eye.y, m[11] - eye.z, 1};
    glUniformMatrix4fv(modelLocation_, 1, GL_FALSE, model);
    glUniform4f(colorLocation_, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
    const int count = meshes_.Bind(*draw.mesh);
    glDrawArrays(GL_TRIANGLES, 0, count);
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
  std::stable_sort(transparent, draws.end(),
                   [](const GlMeshDraw& a, const GlMeshDraw& b) { return a.depth > b.depth; });
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  DrawAll({draws.begin(), transparent}, view.position);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  DrawAll({transparent, draws.end()}, view.position);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

}  // namespace engine
