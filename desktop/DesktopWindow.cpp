/*
 * Builds the widget tree (window, overlay, game view) and turns GTK signals into calls on the
 * engine for keys, focus, pause and quit. The signal handlers get this object as a raw pointer, so
 * the destructor disconnects them before the window goes. The surface exists only between realize
 * and unrealize, and is held in step with those two signals. FollowSize carries the laid-out size
 * to the engine's screen, against which web view margins are scaled.
 */
#include "desktop/DesktopWindow.h"

#include "desktop/KeyMap.h"
#include "engine/app/Application.h"

namespace desktop {

namespace {

constexpr double kFallbackRate = 60;

}  // namespace

DesktopWindow::DesktopWindow(engine::Engine& engine)
    : engine_(engine),
      window_(GTK_WINDOW(g_object_ref(gtk_window_new()))),
      overlay_(GTK_OVERLAY(gtk_overlay_new())),
      keys_(gtk_event_controller_key_new()),
      game_(std::make_unique<GameView>(engine)) {
  gtk_window_set_title(window_, engine.Info().productName.c_str());
  gtk_window_set_default_size(window_, kDefaultWidth, kDefaultHeight);
  gtk_window_set_resizable(window_, TRUE);
  gtk_overlay_set_child(overlay_, game_->Widget());
  gtk_window_set_child(window_, GTK_WIDGET(overlay_));

  // Captured before any web view sees them: the back key belongs to the app, as on a phone.
  gtk_event_controller_set_propagation_phase(keys_, GTK_PHASE_CAPTURE);
  g_signal_connect(keys_, "key-pressed", G_CALLBACK(OnKeyPressed), this);
  g_signal_connect(keys_, "key-released", G_CALLBACK(OnKeyReleased), this);
  // The window takes ownership of the controller, so keys_ is not released separately in the
  // destructor.
  gtk_widget_add_controller(GTK_WIDGET(window_), keys_);

  g_signal_connect(window_, "close-request", G_CALLBACK(OnCloseRequest), this);
  g_signal_connect(window_, "notify::is-active", G_CALLBACK(OnActiveChanged), this);
  g_signal_connect(window_, "realize", G_CALLBACK(OnRealize), this);
  g_signal_connect(window_, "unrealize", G_CALLBACK(OnUnrealize), this);
}

DesktopWindow::~DesktopWindow() {
  // Must happen here: the unrealize handler that would otherwise do it is disconnected before the
  // window is destroyed.
  ForgetSurface();
  g_signal_handlers_disconnect_by_data(keys_, this);
  g_signal_handlers_disconnect_by_data(window_, this);
  // Destroying drops GTK's own reference to the window; the constructor's extra one keeps the
  // pointer valid until the unref below. game_ is a member and goes after this body, so its
  // handlers are still connected while the window is torn down.
  gtk_window_destroy(window_);
  g_object_unref(window_);
}

void DesktopWindow::FollowSize() {
  // Device pixels: a game view of 540 by 960 at scale factor 2 makes a screen of 1080 by 1920.
  const int width = game_->PixelWidth(), height = game_->PixelHeight();
  if (width <= 0 || height <= 0) return;  // not laid out yet
  if (width == engine::Screen::Width() && height == engine::Screen::Height()) return;
  engine::Screen::SetResolution(width, height);
  // Web view margins are in screen pixels, so a new screen size moves the views even if the
  // overlay's own size stayed the same.
  gtk_widget_queue_allocate(GTK_WIDGET(overlay_));
}

double DesktopWindow::DisplayRate() const {
  GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(window_));
  if (!surface) return kFallbackRate;
  GdkMonitor* monitor =
      gdk_display_get_monitor_at_surface(gdk_surface_get_display(surface), surface);
  // GDK reports thousandths of a hertz: 59940 becomes 59.94. Zero means the rate is unknown.
  const int milliHertz = monitor ? gdk_monitor_get_refresh_rate(monitor) : 0;
  return milliHertz > 0 ? milliHertz / 1000.0 : kFallbackRate;
}

gboolean DesktopWindow::OnCloseRequest(GtkWindow*, gpointer self) {
  static_cast<DesktopWindow*>(self)->engine_.RequestQuit();
  // TRUE stops GTK's default handler, which would destroy the window at once.
  return TRUE;
}

void DesktopWindow::OnActiveChanged(GObject* window, GParamSpec*, gpointer self) {
  static_cast<DesktopWindow*>(self)->engine_.SetFocused(gtk_window_is_active(GTK_WINDOW(window)));
}

void DesktopWindow::OnRealize(GtkWidget* window, gpointer self) {
  auto* desktopWindow = static_cast<DesktopWindow*>(self);
  // The reference keeps the surface valid until ForgetSurface has disconnected from it.
  desktopWindow->surface_ = GDK_SURFACE(g_object_ref(gtk_native_get_surface(GTK_NATIVE(window))));
  g_signal_connect(desktopWindow->surface_, "notify::state", G_CALLBACK(OnSurfaceState), self);
}

void DesktopWindow::OnUnrealize(GtkWidget*, gpointer self) {
  static_cast<DesktopWindow*>(self)->ForgetSurface();
}

void DesktopWindow::ForgetSurface() {
  // Unrealize and the destructor both come here; the null check makes the second call do nothing.
  if (!surface_) return;
  g_signal_handlers_disconnect_by_data(surface_, this);
  g_object_unref(surface_);
  surface_ = nullptr;
}

void DesktopWindow::OnSurfaceState(GObject* surface, GParamSpec*, gpointer self) {
  const GdkToplevelState state = gdk_toplevel_get_state(GDK_TOPLEVEL(surface));
  // Runs on any change of state, not just minimising, so the engine may be told the same value
  // repeatedly.
  static_cast<DesktopWindow*>(self)->engine_.SetPaused(state & GDK_TOPLEVEL_STATE_MINIMIZED);
}

gboolean DesktopWindow::OnKeyPressed(GtkEventControllerKey*, guint keyval, guint, GdkModifierType,
                                     gpointer self) {
  const engine::KeyCode key = KeyCodeOf(keyval);
  if (key != engine::KeyCode::None)
    static_cast<DesktopWindow*>(self)->engine_.GetInput().PressKey(key);
  // FALSE lets the key travel on to the focused widget, so typing in a web page still works.
  return FALSE;
}

void DesktopWindow::OnKeyReleased(GtkEventControllerKey*, guint keyval, guint, GdkModifierType,
                                  gpointer self) {
  const engine::KeyCode key = KeyCodeOf(keyval);
  if (key != engine::KeyCode::None)
    static_cast<DesktopWindow*>(self)->engine_.GetInput().ReleaseKey(key);
}

}  // namespace desktop
