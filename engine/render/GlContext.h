#pragma once

namespace engine {

// The process's one OpenGL ES 3 context through EGL, on Mesa's surfaceless platform (no window
// and no display needed). Made on first use; current on the main thread from then on.
class GlContext {
 public:
  // True when the context exists and is current; the first failure is logged once and every
  // later call answers false at once.
  static bool MakeCurrent();

 private:
  GlContext() = default;
  bool Create();

  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
