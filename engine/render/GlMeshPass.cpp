#include "engine/render/GlMeshPass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/CairoCanvas.h"
#include "engine/render/GlContext.h"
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

unsigned Compile(GLenum kind, const char* source) {
  const unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[512] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    Log::Error("A mesh shader does not compile: {}", message);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

bool IsOpaque(const GlMeshDraw& draw) {
  return draw.color.a >= 1;
}

}  // namespace

std::unique_ptr<GlMeshPass> GlMeshPass::Create() {
  if (!GlContext::MakeCurrent()) return nullptr;
  std::unique_ptr<GlMeshPass> pass(new GlMeshPass());
  if (!pass->Build()) return nullptr;
  return pass;
}

bool GlMeshPass::Build() {
  const unsigned vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
  const unsigned fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vertex || !fragment) return false;
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    Log::Error("The mesh shaders do not link");
    return false;
  }
  modelLocation_ = glGetUniformLocation(program_, "model");
  colorLocation_ = glGetUniformLocation(program_, "color");
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(2, renderbuffers_);
  return true;
}

GlMeshPass::~GlMeshPass() {
  if (!GlContext::MakeCurrent()) return;
  glDeleteRenderbuffers(2, renderbuffers_);
  glDeleteFramebuffers(1, &framebuffer_);
  if (program_) glDeleteProgram(program_);
}

void GlMeshPass::Resize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  // Not multisampled: on the software rasteriser that would cost more than the rest of the frame.
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                            renderbuffers_[0]);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                            renderbuffers_[1]);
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

void GlMeshPass::Draw(const CameraView& view, std::span<GlMeshDraw> draws, CairoCanvas& canvas,
                      bool overBlank) {
  if (!GlContext::MakeCurrent()) return;
  Resize(canvas.Width(), canvas.Height());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
  const Color clear = overBlank ? canvas.Background() : Color::Clear();
  glClearColor(clear.b * clear.a, clear.g * clear.a, clear.r * clear.a, clear.a);
  glClearDepthf(1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  glUseProgram(program_);
  SetCamera(view);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CCW);  // the engine's front faces wind clockwise on screen; rows are flipped
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const auto transparent = std::stable_partition(draws.begin(), draws.end(), IsOpaque);
  std::stable_sort(transparent, draws.end(),
                   [](const GlMeshDraw& a, const GlMeshDraw& b) { return a.depth > b.depth; });
  glDisable(GL_BLEND);
  DrawAll({draws.begin(), transparent}, view.position);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  DrawAll({transparent, draws.end()}, view.position);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  meshes_.EndFrame();

  ReadInto(overBlank ? canvas.PixelsToReplace() : canvas.LayerPixels());
  if (overBlank) {
    canvas.PixelsReplaced();
  } else {
    canvas.DrawLayer();
  }
}

void GlMeshPass::ReadInto(unsigned char* pixels) {
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace engine
