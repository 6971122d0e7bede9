#include "engine/render/Renderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/CairoCanvas.h"
#include "engine/render/CairoUiPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"

namespace engine {

Renderer& Renderer::Current() {
  return Engine::Current().Subsystem<Renderer>();
}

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

void Renderer::SetGpuMeshes(bool on) {
  scene_->SetGpuMeshes(on);
}

bool Renderer::DrewMeshesOnGpu() const {
  return scene_->DrewMeshesOnGpu();
}

void Renderer::SetFrameListener(std::function<void(const Texture2D&)> listener) {
  frameListener_ = std::move(listener);
}

void Renderer::DrawFrame() {
  const int width = std::max(1, Screen::Width()), height = std::max(1, Screen::Height());
  if (!canvas_ || canvas_->Width() != width || canvas_->Height() != height)
    canvas_ = std::make_unique<CairoCanvas>(width, height);

  const Camera* camera = Camera::Main();
  canvas_->BeginFrame(camera ? camera->BackgroundColor() : Color::Black());
  if (camera) scene_->Draw(camera->View(), *canvas_);
  if (overlayPainter_) {
    CairoUiPainter painter(*canvas_);
    Guard("UI overlay painting", [&] { overlayPainter_(painter); });
  }
  if (!canvas_->EndFrame()) {
    Log::Error("The frame could not be drawn; the next one starts on a fresh canvas");
    canvas_.reset();
  }
}

std::shared_ptr<Texture2D> Renderer::RenderToImage() {
  DrawFrame();
  if (!canvas_)
    return std::make_shared<Texture2D>(std::max(1, Screen::Width()), std::max(1, Screen::Height()),
                                       "Frame");
  return canvas_->ToTexture();
}

bool Renderer::SavePng(const std::filesystem::path& path) {
  DrawFrame();
  std::string whyNot = "the frame could not be drawn";
  if (canvas_ && canvas_->WritePng(path, whyNot)) return true;
  Log::Error("Cannot write the frame to '{}': {}", path.string(), whyNot);
  return false;
}

void Renderer::RenderPhase() {
  if (!everyFrame_ && !frameRequested_) return;
  frameRequested_ = false;
  lastFrame_ = RenderToImage();
  if (frameListener_) frameListener_(*lastFrame_);
}

}  // namespace engine
