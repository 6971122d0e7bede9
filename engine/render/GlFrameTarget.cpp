/*
 * Holds a frame's colour in one texture attached to two framebuffers. Build settles the storage
 * order, and the shader macro, the clear colour and the read format all follow it. Clear only
 * records a colour; the next Bind carries it out on either framebuffer, since both share the
 * texture. ClearDepth and Read go through Bind, so a due clear is done before they act.
 */
#include "engine/render/GlFrameTarget.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// GL_BGRA_EXT, of the BGRA8888 and read-BGRA extensions (their header clashes with gl3.h).
constexpr GLenum kBgra = 0x80E1;

bool HasExtension(const char* name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
    if (extension && std::strcmp(extension, name) == 0) return true;
  }
  return false;
}

bool Complete() {
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

std::unique_ptr<GlFrameTarget> GlFrameTarget::Create(int width, int height) {
  std::unique_ptr<GlFrameTarget> target(new GlFrameTarget(width, height));
  if (!target->Build()) {
    Log::Error("No {}x{} framebuffer on the GPU; frames are drawn with cairo", width, height);
    return nullptr;
  }
  return target;
}

bool GlFrameTarget::Build() {
  glGenTextures(1, &colour_);
  glGenRenderbuffers(1, &depth_);
  glGenFramebuffers(1, &flat_);
  glGenFramebuffers(1, &deep_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
  // Not multisampled: on the software rasteriser that would cost more than the rest of the frame.
  const auto attach = [&](bool bgra) {
    // This may run twice: a second call gives the same texture RGBA storage and attaches it again,
    // so a refused BGRA attempt needs no undoing.
    glBindTexture(GL_TEXTURE_2D, colour_);
    if (bgra) {
      glTexImage2D(GL_TEXTURE_2D, 0, kBgra, width_, height_, 0, kBgra,
                   GL_UNSIGNED_BYTE, nullptr);
    } else {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, flat_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    // Checked before deep_ is bound, because Complete asks about whichever framebuffer is bound.
    const bool flat = Complete();
    glBindFramebuffer(GL_FRAMEBUFFER, deep_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    return flat && Complete();
  };
  // The software rasteriser's fast paths draw only into BGRA; RGBA where the GPU has no BGRA.
  storedBgra_ = HasExtension("GL_EXT_texture_format_BGRA8888") &&
                HasExtension("GL_EXT_read_format_bgra") && attach(true);
  return storedBgra_ || attach(false);
}

GlFrameTarget::~GlFrameTarget() {
  glDeleteFramebuffers(1, &deep_);
  glDeleteFramebuffers(1, &flat_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteTextures(1, &colour_);
}

std::string_view GlFrameTarget::StoredOrder() const {
  // The swap is its own inverse, so one macro serves both writing and sampling. Red (1, 0, 0, 1)
  // is stored as (0, 0, 1, 1), and swapping that gives red again.
  return storedBgra_ ? "#define STORED(c) (c)" : "#define STORED(c) ((c).bgra)";
}

void GlFrameTarget::Bind(bool withDepth) {
  glBindFramebuffer(GL_FRAMEBUFFER, withDepth ? deep_ : flat_);
  glViewport(0, 0, width_, height_);
  if (!dueClear_) return;
  const Color c = *dueClear_;
  dueClear_.reset();
  // The scissor box also limits glClear, so a clip left enabled would keep old pixels outside it.
  glDisable(GL_SCISSOR_TEST);
  if (storedBgra_) {
    glClearColor(c.r, c.g, c.b, c.a);
  } else {
    // A clear runs no shader, so red and blue are swapped here by hand.
    glClearColor(c.b, c.g, c.r, c.a);
  }
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlFrameTarget::Clear(Color premultiplied) {
  dueClear_ = premultiplied;
}

void GlFrameTarget::Settle() {
  // A frame that drew nothing still has its clear pending; without this the texture would keep the
  // previous frame's pixels.
  if (dueClear_) Bind(false);
}

void GlFrameTarget::ClearDepth() {
  Bind(true);
  glDisable(GL_SCISSOR_TEST);
  // glClear obeys the depth mask, so with writes off the depth buffer would stay as it was.
  glDepthMask(GL_TRUE);
  glClearDepthf(1);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void GlFrameTarget::Read(unsigned char* pixels, int stride) {
  Bind(false);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // Row length counts pixels of 4 bytes: a stride of 2560 gives 640.
  glPixelStorei(GL_PACK_ROW_LENGTH, stride / 4);
  // RGBA storage already holds swapped channels, so either format delivers BGRA bytes.
  glReadPixels(0, 0, width_, height_, storedBgra_ ? kBgra : GL_RGBA, GL_UNSIGNED_BYTE,
               pixels);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
}

}  // namespace engine
