#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/render/Texture2D.h"

namespace engine {

class FrameCanvas;
class SceneDrawer;
class UiPainter;

// Draws the loaded scenes of one engine through the main camera: background, sprites, shapes and
// meshes, then the UI overlay. Frames are drawn on demand (headless screenshots) or, when asked,
// once a frame in the render phase (the desktop window).
class Renderer {
 public:
  // The current engine's; made and hooked into its render phase on first use.
  static Renderer& Current();
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Called after the scene with a painter in screen pixels (origin bottom-left, y up).
  void SetOverlayPainter(std::function<void(UiPainter&)> painter);

  // Draws a frame now at the screen size.
  std::shared_ptr<Texture2D> RenderToImage();
  // Draws a frame now and writes it; false (and a log line) when the file cannot be written.
  bool SavePng(const std::filesystem::path& path);

  // Frames on the GPU with a depth buffer (the default, when a GL context can be made) or on
  // cairo with meshes in painter's order, the reference. The GL context is made for the first
  // frame drawn.
  void SetGpuFrames(bool on);
  // Whether the last frame was drawn on the GPU.
  bool DrewOnGpu() const;
  // Waits until the last frame's pixels are drawn: the GPU works on behind the calls.
  void FinishFrame();

  // Frames drawn by the render phase: every frame, or just the next one.
  void SetRenderEveryFrame(bool everyFrame) { everyFrame_ = everyFrame; }
  bool RendersEveryFrame() const { return everyFrame_; }
  void RequestFrame() { frameRequested_ = true; }
  // The last frame the render phase drew, or nothing yet; read back from the GPU when asked.
  std::shared_ptr<Texture2D> LastFrame();
  // Told of each frame the render phase draws, which is then read back from the GPU.
  void SetFrameListener(std::function<void(const Texture2D&)> listener);

  // Frames drawn from now on in a GL context a window lends (made current by the call), or in
  // the process's own again for an empty call; the last frame's GPU objects are let go first.
  void UseGlContext(std::function<bool()> makeCurrent);
  // Told of each frame the render phase draws on the GPU, which stays there for PresentFrame;
  // the frame listener then hears only of frames drawn on cairo.
  void SetGpuFrameListener(std::function<void()> listener);
  // Draws the last frame over the bound framebuffer of the given size (a window's GL area);
  // false when it is not on the GPU.
  bool PresentFrame(int width, int height);

 private:
  void DrawFrame();
  // A screenshot's frame, which leaves the render phase's last frame as it was.
  void DrawFrameOnDemand();
  void RenderPhase();
  FrameCanvas* Canvas(int width, int height);
  // The drawn frame's pixels; a blank image when it could not be drawn.
  std::shared_ptr<Texture2D> FrameImage();

  int renderSystem_;
  std::unique_ptr<FrameCanvas> canvas_;
  std::unique_ptr<SceneDrawer> scene_;
  std::function<void(UiPainter&)> overlayPainter_;
  std::function<void(const Texture2D&)> frameListener_;
  std::function<void()> gpuFrameListener_;
  std::shared_ptr<Texture2D> lastFrame_;
  bool everyFrame_ = false;
  bool frameRequested_ = false;
  bool gpuWanted_ = true;
  bool gpuFailed_ = false;
  bool onGpu_ = false;
  bool lastFrameDrawn_ = false;  // by the render phase, not read back yet
};

}  // namespace engine
