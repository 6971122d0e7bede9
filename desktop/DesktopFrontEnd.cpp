/*
 * Drives the engine from the GLib main loop. The ticker calls Frame, which steps the engine, and
 * the renderer's listener hands each drawn frame to the window. Run and RunUntil only turn the
 * loop and watch for the end, so no frame runs outside them unless something else iterates the
 * default context.
 */
#include "desktop/DesktopFrontEnd.h"

#include <glib-unix.h>

#include <csignal>

#include "desktop/DesktopServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace desktop {

DesktopFrontEnd::DesktopFrontEnd(engine::Engine& engine,
                                 const std::optional<Account>& developmentAccount)
    : engine_(engine), window_(engine), ticker_(60, [this] { Frame(); }) {
  auto& renderer = engine::Renderer::Current();
  renderer.SetRenderEveryFrame(true);
  renderer.SetFrameListener([this](const engine::Texture2D& frame) { window_.Game().Show(frame); });
  if (!engine::AudioSystem::Current().UseDevice(engine::SdlAudioBackend::Open())) {
    engine::Log::Warning("No sound device could be opened; the app stays silent");
  }
  UseDesktopServices(window_, developmentAccount);
  // After the sound device opened: its library would take these signals for itself.
  stopSignals_[0] = g_unix_signal_add(SIGINT, OnStopSignal, this);
  stopSignals_[1] = g_unix_signal_add(SIGTERM, OnStopSignal, this);
  gtk_window_present(window_.Window());
  // Replaces the 60 the ticker was made with, once the window has been presented.
  ticker_.SetRate(window_.DisplayRate());
}

DesktopFrontEnd::~DesktopFrontEnd() {
  for (const guint source : stopSignals_) g_source_remove(source);
  // The listener captures this object, so it is cleared, unless the engine has already gone.
  if (engine::Engine::HasCurrent()) engine::Renderer::Current().SetFrameListener({});
}

void DesktopFrontEnd::Run() {
  while (!engine_.QuitRequested()) g_main_context_iteration(nullptr, TRUE);
  engine_.Shutdown();
  gtk_widget_set_visible(GTK_WIDGET(window_.Window()), FALSE);
}

bool DesktopFrontEnd::RunUntil(const std::function<bool()>& condition, double wallSeconds) {
  // GLib's monotonic clock counts microseconds: 0.5 seconds adds 500000.
  const gint64 giveUp = g_get_monotonic_time() + static_cast<gint64>(wallSeconds * 1e6);
  while (!condition()) {
    // The condition is tested first, so it wins over a quit or timeout found in the same round.
    if (engine_.QuitRequested() || g_get_monotonic_time() > giveUp) return false;
    g_main_context_iteration(nullptr, TRUE);
  }
  return true;
}

gboolean DesktopFrontEnd::OnStopSignal(gpointer self) {
  static_cast<DesktopFrontEnd*>(self)->engine_.RequestQuit();
  // Keeps the source installed, so a repeated signal is handled too and the destructor has a valid
  // id to remove.
  return G_SOURCE_CONTINUE;
}

void DesktopFrontEnd::Frame() {
  window_.FollowSize();
  engine_.Step();
}

}  // namespace desktop
