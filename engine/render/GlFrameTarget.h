#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// The frame's pixels on the GPU, premultiplied in cairo's byte order (BGRA), in one colour texture
// that two framebuffers share: one with a depth buffer for a frame from its meshes on, and one
// without for the rest, which the software rasteriser fills much faster (it skips what an opaque
// draw covers, and blends plain fills on a fast path). Needs the GL context current.
class GlFrameTarget {
 public:
  // None (said in the log) when the GPU cannot make the framebuffers.
  static std::unique_ptr<GlFrameTarget> Create(int width, int height);
  ~GlFrameTarget();
  GlFrameTarget(const GlFrameTarget&) = delete;
  GlFrameTarget& operator=(const GlFrameTarget&) = delete;

  // Shader definitions of STORED(colour), which turns a colour to the order it is stored in and
  // back: shaders write colours through it and read the frame's texture through it.
  std::string_view StoredOrder() const;

  // Binds a framebuffer, clearing the colour first when a clear is due.
  void Bind(bool withDepth);
  // The clear waits for the first framebuffer bound, so that the rasteriser does it with the
  // frame's first draws and not as a pass of its own.
  void Clear(Color premultiplied);
  void ClearDepth();
  // Does a clear still due.
  void Settle();
  // Rows top-down into BGRA pixels with the given stride in bytes.
  void Read(unsigned char* pixels, int stride);
  unsigned Colour() const { return colour_; }

 private:
  GlFrameTarget(int width, int height) : width_(width), height_(height) {}
  bool Build();

  int width_;
  int height_;
  bool storedBgra_ = false;  // else RGBA, with the channels swapped by the shaders
  std::optional<Color> dueClear_;
  unsigned colour_ = 0;
  unsigned depth_ = 0;
  unsigned flat_ = 0;
  unsigned deep_ = 0;
};

}  // namespace engine
