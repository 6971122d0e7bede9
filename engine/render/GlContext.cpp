/*
 * Answers requests to have an OpenGL ES 3 context current. A request goes to the lent callback
 * when one is set, and otherwise to a context built once through EGL without a window surface. If
 * that build fails, its context handle stays null, and later requests fail on that null without
 * trying EGL again.
 */
#include "engine/render/GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Lets a run, a test or a benchmark choose the cairo path on a machine that has EGL.
bool TurnedOff() {
  const char* renderer = std::getenv("TOLVANE_RENDERER");
  return renderer && std::string_view(renderer) == "cairo";
}

}  // namespace

bool GlContext::Create() {
  if (TurnedOff()) return false;
  const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) {
    Log::Warning("No EGL platform displays; frames are drawn with cairo");
    return false;
  }
  EGLDisplay display =
      getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor) ||
      !eglBindAPI(EGL_OPENGL_ES_API)) {
    Log::Warning("No surfaceless EGL display (error {:#x}); frames are drawn with cairo",
                 eglGetError());
    return false;
  }
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT ||
      !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    Log::Warning("No OpenGL ES 3 context (EGL error {:#x}); frames are drawn with cairo",
                 eglGetError());
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    eglTerminate(display);
    return false;
  }
  // Stored only after the context has been made current, so a non-null context_ means that every
  // step above succeeded.
  display_ = display;
  context_ = context;
  return true;
}

std::function<bool()>& GlContext::Lent() {
  static std::function<bool()> lent;
  return lent;
}

void GlContext::Lend(std::function<bool()> makeCurrent) {
  Lent() = std::move(makeCurrent);
}

bool GlContext::MakeCurrent() {
  // The callback runs on each request and its answer is final: when it returns false, the
  // process's own context is not tried instead.
  if (Lent()) return Lent()();
  // Never destroyed: buffers of every engine in the process live in it until exit.
  static GlContext* const shared = [] {
    auto* context = new GlContext();
    context->Create();
    return context;
  }();
  if (!shared->context_) return false;
  // A context is current per thread, so this asks EGL and switches only when another one, or none,
  // is current here.
  return eglGetCurrentContext() == shared->context_ ||
         eglMakeCurrent(shared->display_, EGL_NO_SURFACE, EGL_NO_SURFACE, shared->context_);
}

}  // namespace engine
