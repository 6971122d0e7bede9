#pragma once

#include <gtk/gtk.h>

#include <memory>

#include "desktop/GameView.h"
#include "engine/app/Engine.h"

namespace desktop {

// The app's one portrait window: the game view, with web views laid over it in an overlay. It
// tells the engine about keys, focus, minimising and closing: closing only asks the engine to
// quit; whoever runs the engine shuts it down and then lets the window go.
class DesktopWindow {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  explicit DesktopWindow(engine::Engine& engine);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  GtkWindow* Window() const { return window_; }
  GtkOverlay* Overlay() const { return overlay_; }
  GameView& Game() { return *game_; }

  // Makes the engine's screen the game view's size in device pixels; the web views follow.
  void FollowSize();
  // The refresh rate of the window's monitor, 60 when it reports none.
  double DisplayRate() const;

 private:
  static gboolean OnCloseRequest(GtkWindow* window, gpointer self);
  static void OnActiveChanged(GObject* window, GParamSpec* property, gpointer self);
  static void OnRealize(GtkWidget* window, gpointer self);
  static void OnUnrealize(GtkWidget* window, gpointer self);
  static void OnSurfaceState(GObject* surface, GParamSpec* property, gpointer self);
  static gboolean OnKeyPressed(GtkEventControllerKey* keys, guint keyval, guint keycode,
                               GdkModifierType modifiers, gpointer self);
  static void OnKeyReleased(GtkEventControllerKey* keys, guint keyval, guint keycode,
                            GdkModifierType modifiers, gpointer self);
  void ForgetSurface();

  engine::Engine& engine_;
  GtkWindow* window_;
  GtkOverlay* overlay_;
  GtkEventController* keys_;
  std::unique_ptr<GameView> game_;
  GdkSurface* surface_ = nullptr;
};

}  // namespace desktop
