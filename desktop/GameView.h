#pragma once

#include <gtk/gtk.h>

#include "engine/app/Engine.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace desktop {

// The engine's frames in the window, and the mouse as the engine's pointer: the primary button
// held down is one touch that begins, moves and ends; hovering only moves the mouse. Frames are
// drawn in the GL area's context and shown from the GPU; where it has none, they come read back
// and are shown as images.
class GameView {
 public:
  explicit GameView(engine::Engine& engine);
  ~GameView();
  GameView(const GameView&) = delete;
  GameView& operator=(const GameView&) = delete;

  GtkWidget* Widget() const { return stack_; }
  // A frame drawn on cairo, or read back from the GPU.
  void Show(const engine::Texture2D& frame);
  // Whether frames are shown straight from the GPU, in the GL area.
  bool ShowsGpuFrames() const;
  // The view's size in device pixels: the screen size frames are drawn at.
  int PixelWidth() const;
  int PixelHeight() const;

 private:
  // A point of the view in screen pixels: origin at the bottom left, y up.
  engine::Vector2 ScreenPoint(double x, double y) const;
  static void OnPress(GtkGestureDrag* drag, double x, double y, gpointer self);
  static void OnDrag(GtkGestureDrag* drag, double offsetX, double offsetY, gpointer self);
  static void OnRelease(GtkGestureDrag* drag, double offsetX, double offsetY, gpointer self);
  static void OnHover(GtkEventControllerMotion* motion, double x, double y, gpointer self);
  static void OnRealize(GtkGLArea* area, gpointer self);
  static void OnUnrealize(GtkGLArea* area, gpointer self);
  static gboolean OnRender(GtkGLArea* area, GdkGLContext* context, gpointer self);

  engine::Engine& engine_;
  GtkWidget* stack_;
  GtkWidget* glArea_;
  GtkWidget* frame_;
  GtkGesture* drag_;
  GtkEventController* hover_;
  double pressX_ = 0;
  double pressY_ = 0;
  bool pressed_ = false;
};

}  // namespace desktop
