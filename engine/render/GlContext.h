#pragma once

#include <functional>

namespace engine {

// The OpenGL ES 3 context frames are drawn in: the process's own through EGL, on Mesa's
// surfaceless platform (no window and no display needed), made on first use; or one a window
// made and lent, whose textures its own drawing can show.
class GlContext {
 public:
  // True when the context exists and is current; the first failure of the process's own is
  // logged once and every later call answers false at once.
  static bool MakeCurrent();
  // From now on the lent context, made current by the call (true when it is); an empty call
  // goes back to the process's own. What was made in the context before stays there.
  static void Lend(std::function<bool()> makeCurrent);

 private:
  GlContext() = default;
  bool Create();
  static std::function<bool()>& Lent();

  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
