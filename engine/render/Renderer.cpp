/*
 * Draws frames and hands them out as images, PNG files or through listeners. DrawFrame does the
 * work on a canvas kept between frames; RenderPhase calls it as a system of the engine, and
 * screenshots reach it through DrawFrameOnDemand. While lastFrameDrawn_ is set, the canvas holds a
 * render phase frame that nobody has read back, so a screenshot saves it before drawing over it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/CairoCanvas.h"
#include "engine/render/CanvasUiPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/GlCanvas.h"
#include "engine/render/GlContext.h"
#include "engine/render/SceneDrawer.h"

namespace engine {

Renderer& Renderer::Current() {
  return Engine::Current().Subsystem<Renderer>();
}

// The system's callback captures this, so the destructor has to remove it.
Renderer::Renderer()
    : renderSystem_(Engine::Current().AddSystem(
          FramePhase::Render, [this] { RenderPhase(); }, "Renderer")),
      scene_(std::make_unique<SceneDrawer>()) {}

Renderer::~Renderer() {
  Engine::Current().RemoveSystem(renderSystem_);
}

void Renderer::SetOverlayPainter(std::function<void(UiPainter&)> painter) {
  overlayPainter_ = std::move(painter);
}

void Renderer::SetGpuFrames(bool on) {
  gpuWanted_ = on;
}

bool Renderer::DrewOnGpu() const {
  return onGpu_;
}

void Renderer::FinishFrame() {
  if (canvas_) canvas_->Finish();
}

void Renderer::SetFrameListener(std::function<void(const Texture2D&)> listener) {
  frameListener_ = std::move(listener);
}

void Renderer::UseGlContext(std::function<bool()> makeCurrent) {
  // The canvas goes before the new context is lent. Its unread frame goes with it, and a GPU
  // canvas that failed earlier gets another try.
  canvas_.reset();
  lastFrameDrawn_ = false;
  gpuFailed_ = false;
  GlContext::Lend(std::move(makeCurrent));
}

void Renderer::SetGpuFrameListener(std::function<void()> listener) {
  gpuFrameListener_ = std::move(listener);
}

bool Renderer::PresentFrame(int width, int height) {
  auto* gl = dynamic_cast<GlCanvas*>(canvas_.get());
  if (!gl || !onGpu_) return false;
  gl->Present(width, height);
  return true;
}

FrameCanvas* Renderer::Canvas(int width, int height) {
  const bool gpu = gpuWanted_ && !gpuFailed_;
  // The canvas is reused only while both its size and its kind, GPU or cairo, still fit.
  if (canvas_ && canvas_->Width() == width && canvas_->Height() == height &&
      canvas_->DrawsMeshes() == gpu)
    return canvas_.get();
  canvas_.reset();
  if (gpu) {
    canvas_ = GlCanvas::Create(width, height);
    // The failure is remembered, so later frames go straight to cairo and keep that canvas instead
    // of trying the GPU each time.
    gpuFailed_ = !canvas_;
  }
  if (!canvas_) canvas_ = std::make_unique<CairoCanvas>(width, height);
  return canvas_.get();
}

void Renderer::DrawFrame() {
  const int width = std::max(1, Screen::Width()), height = std::max(1, Screen::Height());
  FrameCanvas& canvas = *Canvas(width, height);
  onGpu_ = canvas.DrawsMeshes();

  const Camera* camera = Camera::Main();
  canvas.BeginFrame(camera ? camera->BackgroundColor() : Color::Black(),
                    camera ? camera->View() : CameraView{});
  if (camera) scene_->Draw(camera->View(), canvas);
  canvas.BeginOverlay();
  if (overlayPainter_) {
    CanvasUiPainter painter(canvas);
    Guard("UI overlay painting", [&] { overlayPainter_(painter); });
  }
  if (!canvas.EndFrame()) {
    Log::Error("The frame could not be drawn; the next one starts on a fresh canvas");
    // Without a canvas, FrameImage returns a blank image and SavePng reports its default reason.
    canvas_.reset();
  }
}

void Renderer::DrawFrameOnDemand() {
  if (lastFrameDrawn_) LastFrame();  // read back before this frame replaces its pixels
  DrawFrame();
}

std::shared_ptr<Texture2D> Renderer::RenderToImage() {
  DrawFrameOnDemand();
  return FrameImage();
}

std::shared_ptr<Texture2D> Renderer::FrameImage() {
  if (!canvas_)
    return std::make_shared<Texture2D>(std::max(1, Screen::Width()), std::max(1, Screen::Height()),
                                       "Frame");
  return canvas_->ToTexture();
}

bool Renderer::SavePng(const std::filesystem::path& path) {
  DrawFrameOnDemand();
  std::string whyNot = "the frame could not be drawn";
  if (canvas_ && canvas_->WritePng(path, whyNot)) return true;
  Log::Error("Cannot write the frame to '{}': {}", path.string(), whyNot);
  return false;
}

std::shared_ptr<Texture2D> Renderer::LastFrame() {
  // Read back at most once per frame; further calls return the same image.
  if (lastFrameDrawn_) lastFrame_ = FrameImage();
  lastFrameDrawn_ = false;
  return lastFrame_;
}

void Renderer::RenderPhase() {
  if (!everyFrame_ && !frameRequested_) return;
  // Cleared before drawing, so a request made while this frame is drawn counts for the next one.
  frameRequested_ = false;
  DrawFrame();
  lastFrameDrawn_ = true;
  // onGpu_ stays set when a GPU frame fails, hence the check of canvas_ too.
  if (gpuFrameListener_ && onGpu_ && canvas_) {
    gpuFrameListener_();
  } else if (frameListener_) {
    frameListener_(*LastFrame());
  }
}

}  // namespace engine
