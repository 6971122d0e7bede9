#include "engine/render/GlCanvas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/CairoPixels.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Screen pixels (y up) to rows top-down, as the mesh pass and cairo lay them out. A texture
// coordinate below zero marks a plain fill, so that fills never break a batch of sprites.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 bounds;
uniform vec2 screen;
out highp vec2 texel;
flat out highp vec4 within;
out vec4 tint;
void main() {
  texel = uv;
  within = bounds;
  tint = color;
  gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0,
                     position.z, 1.0);
}
)";

// Plain fills have a program of their own that samples nothing: the software rasteriser spends
// most of a frame shading pixels, and a texture read is the dearest part of that.
constexpr const char* kFillShader = R"(#version 300 es
precision mediump float;
in vec4 tint;
out vec4 pixel;
void main() {
  pixel = STORED(tint);
}
)";

constexpr const char* kTexturedShader = R"(#version 300 es
precision mediump float;
uniform sampler2D image;
in highp vec2 texel;
flat in highp vec4 within;
in vec4 tint;
out vec4 pixel;
void main() {
  vec4 shade = texel.x < -0.5 ? tint : texture(image, clamp(texel, within.xy, within.zw)) * tint;
  pixel = STORED(shade);
}
)";

// The frame over a window's framebuffer: its rows turned bottom-up and its colours read as RGBA.
constexpr const char* kPresentVertexShader = R"(#version 300 es
out highp vec2 texel;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  texel = vec2(corner.x, 1.0 - corner.y);
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kPresentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D image;
in highp vec2 texel;
out vec4 pixel;
void main() {
  pixel = STORED(texture(image, texel));
}
)";

constexpr std::array<float, 4> kWhole{0, 0, 1, 1};

// Scene items in front of a mesh face they lie on (a decal on a platform) are drawn over it.
constexpr float kTowardCamera = 1e-5f;

// Items this large (in pixels) keep a batch of their own kind: plain fills are not shaded by the
// sprite program, which reads a texel for every pixel, and opaque ones are drawn unblended, which
// lets the rasteriser drop whatever they cover.
constexpr float kLargeArea = 64 * 64;

float Area(std::span<const Vector2> points) {
  float twice = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vector2 a = points[i], b = points[(i + 1) % points.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

bool AllFinite(std::span<const Vector2> points) {
  return std::all_of(points.begin(), points.end(),
                     [](Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

Color Premultiplied(Color c) {
  const float a = std::clamp(c.a, 0.0f, 1.0f);
  return {c.r * a, c.g * a, c.b * a, a};
}

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

std::unique_ptr<GlCanvas> GlCanvas::Create(int width, int height) {
  if (!GlContext::MakeCurrent()) return nullptr;
  std::unique_ptr<GlCanvas> canvas(new GlCanvas(std::max(1, width), std::max(1, height)));
  if (!canvas->Build()) return nullptr;
  return canvas;
}

bool GlCanvas::Build() {
  target_ = GlFrameTarget::Create(width_, height_);
  if (!target_) return false;
  const std::string_view order = target_->StoredOrder();
  meshes_ = GlMeshPass::Create(order);
  fillProgram_ = LinkGlProgram("fill", kVertexShader, kFillShader, order);
  texturedProgram_ = LinkGlProgram("sprite", kVertexShader, kTexturedShader, order);
  presentProgram_ = LinkGlProgram("present", kPresentVertexShader, kPresentShader, order);
  if (!meshes_ || !fillProgram_ || !texturedProgram_ || !presentProgram_) return false;

  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  constexpr GLsizei kStride = sizeof(Vertex);
  GlVertexInput(0, 3, GL_FLOAT, kStride, offsetof(Vertex, x));
  GlVertexInput(1, 2, GL_FLOAT, kStride, offsetof(Vertex, u));
  GlVertexInput(2, 4, GL_UNSIGNED_BYTE, kStride, offsetof(Vertex, color));
  GlVertexInput(3, 4, GL_FLOAT, kStride, offsetof(Vertex, bounds));
  glBindVertexArray(0);
  return true;
}

GlCanvas::~GlCanvas() {
  if (readBack_) cairo_surface_destroy(readBack_);
  if (!GlContext::MakeCurrent()) return;
  glDeleteProgram(presentProgram_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteProgram(fillProgram_);
  glDeleteProgram(texturedProgram_);
}

void GlCanvas::BeginFrame(Color background, const CameraView& view) {
  GlContext::MakeCurrent();
  view_ = view;
  overlay_ = false;
  meshesDrawn_ = false;
  readBackCurrent_ = false;
  clips_.clear();
  target_->Clear(Premultiplied(background));
}

void GlCanvas::BeginOverlay() {
  Flush();
  overlay_ = true;
}

bool GlCanvas::EndFrame() {
  while (!clips_.empty()) PopClip();
  Flush();
  target_->Settle();
  meshes_->EndFrame();
  textures_.EndFrame();
  texts_.EndFrame();
  const GLenum error = glGetError();
  if (error == GL_NO_ERROR) return true;
  Log::Error("OpenGL error {:#x} while drawing the frame", error);
  return false;
}

float GlCanvas::DeviceDepth(std::span<const float> depths, std::size_t i) const {
  if (i >= depths.size()) return -1;
  const float d = depths[i], n = view_.nearClip, f = view_.farClip;
  const float z = view_.orthographic ? 2 * (d - n) / (f - n) - 1
                                     : (d * (f + n) - 2 * f * n) / ((f - n) * d);
  return std::clamp(z - kTowardCamera, -1.0f, 1.0f);
}

void GlCanvas::AddVertex(Vector2 point, float depth, Vector2 uv,
                         const std::array<float, 4>& bounds, Color premultiplied) {
  vertices_.push_back({point.x,
                       point.y,
                       depth,
                       uv.x,
                       uv.y,
                       {bounds[0], bounds[1], bounds[2], bounds[3]},
                       {ToByte(premultiplied.r), ToByte(premultiplied.g), ToByte(premultiplied.b),
                        ToByte(premultiplied.a)}});
}

bool GlCanvas::Fits(unsigned texture, bool opaque, bool large) const {
  const bool textureFits = texture ? texture == batch_.texture || (!batch_.texture && !batch_.plain)
                                   : !large || !batch_.texture;
  return textureFits && (!large || opaque != batch_.blended);
}

void GlCanvas::Join(unsigned texture, bool opaque, bool large) {
  if (!vertices_.empty() && !Fits(texture, opaque, large)) Flush();
  if (vertices_.empty()) {
    batch_ = {texture, !opaque, large && !texture};
    return;
  }
  if (texture) batch_.texture = texture;
  batch_.blended = batch_.blended || !opaque;
  batch_.plain = batch_.plain || (large && !texture);
}

void GlCanvas::FillPolygon(std::span<const Vector2> points, Color color, bool,
                           std::span<const float> depths) {
  if (points.size() < 3 || color.a <= 0 || !AllFinite(points)) return;
  const Color shade = Premultiplied(color);
  Join(0, shade.a >= 1, Area(points) >= kLargeArea);
  // A fan: every polygon drawn is convex (outlines, discs, faces and quads).
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    for (const std::size_t corner : {std::size_t{0}, i, i + 1})
      AddVertex(points[corner], DeviceDepth(depths, corner), {-1, -1}, kWhole, shade);
  }
}

void GlCanvas::DrawSprite(const ScreenQuad& quad, const Sprite& sprite, Color tint, Vector2 uvMin,
                          Vector2 uvMax, std::span<const float> depths) {
  if (!sprite.texture || tint.a <= 0 || !AllFinite(quad)) return;
  const Texture2D& texture = *sprite.texture;
  // In texels, rows from the top, as cairo reads the part shown.
  const Rect& r = sprite.rect;
  const float left = r.x + uvMin.x * r.width, right = r.x + uvMax.x * r.width;
  const float top = r.y + (1 - uvMax.y) * r.height, bottom = r.y + (1 - uvMin.y) * r.height;
  if (right - left < 1e-6f || bottom - top < 1e-6f) return;
  const GlTextureCache::Uploaded uploaded = textures_.Get(texture);
  Join(uploaded.name, uploaded.opaque && tint.a >= 1, Area(quad) >= kLargeArea);
  const float width = static_cast<float>(texture.Width());
  const float height = static_cast<float>(texture.Height());
  const std::array<Vector2, 4> uvs{Vector2{left / width, bottom / height},
                                   Vector2{left / width, top / height},
                                   Vector2{right / width, top / height},
                                   Vector2{right / width, bottom / height}};
  // Filtering reads no texel outside the whole ones the part touches, as cairo's copy of them.
  const std::array<float, 4> bounds{(std::floor(left) + 0.5f) / width,
                                    (std::floor(top) + 0.5f) / height,
                                    (std::ceil(right) - 0.5f) / width,
                                    (std::ceil(bottom) - 0.5f) / height};
  const Color shade = Premultiplied(tint);
  for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
    AddVertex(quad[corner], DeviceDepth(depths, corner), uvs[corner], bounds, shade);
}

void GlCanvas::DrawText(const ScreenQuad& quad, std::string_view text, const TextStyle& style) {
  if (!AllFinite(quad) || style.color.a <= 0) return;
  const Vector2 topLeft = quad[1], across = quad[2] - quad[1], down = quad[0] - quad[1];
  const float boxWidth = across.Magnitude(), boxHeight = down.Magnitude();
  const GlTextCache::Image image = texts_.Get(text, style, boxWidth, boxHeight);
  if (!image.texture) return;
  const Vector2 x = across / boxWidth;
  const Vector2 y = boxHeight > 0 ? down / boxHeight : Vector2{x.y, -x.x};
  Vector2 origin = topLeft + x * image.left + y * image.top;
  // Upright text is put on whole pixels, so that its glyphs keep the edges they were drawn with.
  if (x.y == 0 && y.x == 0) origin = {std::round(origin.x), std::round(origin.y)};
  const ScreenQuad corners{origin + y * image.height, origin, origin + x * image.width,
                           origin + x * image.width + y * image.height};
  Join(image.texture, false, false);
  const auto [left, top, right, bottom] = image.uv;
  const std::array<Vector2, 4> uvs{Vector2{left, bottom}, Vector2{left, top}, Vector2{right, top},
                                   Vector2{right, bottom}};
  const Color shade = Premultiplied(style.color);
  for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
    AddVertex(corners[corner], -1, uvs[corner], image.within, shade);
}

void GlCanvas::PushClip(const ScreenQuad& quad) {
  Flush();
  Box box = clips_.empty() ? Box{0, 0, width_, height_} : clips_.back();
  if (AllFinite(quad)) {
    Vector2 low = quad[0], high = quad[0];
    for (const Vector2& point : quad) {
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    // Screen rows run up from the bottom; the framebuffer's from the image's top.
    const auto clamp = [](float v, int most) {
      return static_cast<int>(std::clamp(std::round(v), 0.0f, static_cast<float>(most)));
    };
    const int x0 = std::max(box.x, clamp(low.x, width_));
    const int x1 = std::min(box.x + box.width, clamp(high.x, width_));
    const int y0 = std::max(box.y, clamp(static_cast<float>(height_) - high.y, height_));
    const int y1 = std::min(box.y + box.height, clamp(static_cast<float>(height_) - low.y, height_));
    box = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  clips_.push_back(box);
}

void GlCanvas::PopClip() {
  if (clips_.empty()) return;
  Flush();
  clips_.pop_back();
}

void GlCanvas::DrawMeshes(std::span<GlMeshDraw> draws) {
  Flush();
  // Cleared only in frames that have meshes: a 2D frame never reads depth.
  meshesDrawn_ = true;
  target_->ClearDepth();
  meshes_->Draw(view_, draws);
}

void GlCanvas::ApplyState() {
  // Without meshes there is no depth to hide behind: the test would only cost each pixel a read,
  // and a depth buffer bound at all keeps the rasteriser off its fast paths.
  // Once meshes are drawn the frame stays on the framebuffer with depth: a change of framebuffer
  // costs the rasteriser a pass of its own, more than the overlay gains on the faster one.
  const bool depthTested = meshesDrawn_ && !overlay_;
  target_->Bind(meshesDrawn_);
  if (batch_.blended) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  if (!depthTested) {
    glDisable(GL_DEPTH_TEST);
  } else {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  }
  if (clips_.empty()) {
    glDisable(GL_SCISSOR_TEST);
  } else {
    glEnable(GL_SCISSOR_TEST);
    const Box& box = clips_.back();
    glScissor(box.x, box.y, box.width, box.height);
  }
}

void GlCanvas::Flush() {
  if (!vertices_.empty()) {
    ApplyState();
    const unsigned program = batch_.texture ? texturedProgram_ : fillProgram_;
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screen"), static_cast<float>(width_),
                static_cast<float>(height_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batch_.texture);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    vertices_.clear();
  }
  batch_ = {};
}

cairo_surface_t* GlCanvas::ReadBack() {
  if (!readBack_) readBack_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  if (readBackCurrent_) return readBack_;
  GlContext::MakeCurrent();
  cairo_surface_flush(readBack_);
  target_->Read(cairo_image_surface_get_data(readBack_),
                cairo_image_surface_get_stride(readBack_));
  cairo_surface_mark_dirty(readBack_);
  readBackCurrent_ = true;
  return readBack_;
}

void GlCanvas::Present(int width, int height) {
  GlContext::MakeCurrent();
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(presentProgram_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, target_->Colour());
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
}

void GlCanvas::Finish() {
  GlContext::MakeCurrent();
  glFinish();
}

std::shared_ptr<Texture2D> GlCanvas::ToTexture() {
  return TextureFromSurface(ReadBack());
}

bool GlCanvas::WritePng(const std::filesystem::path& path, std::string& whyNot) {
  return WriteSurfacePng(ReadBack(), path, whyNot);
}

}  // namespace engine
