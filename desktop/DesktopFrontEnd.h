#pragma once

#include <functional>
#include <optional>

#include "desktop/AccountDialog.h"
#include "desktop/DesktopWindow.h"
#include "desktop/FrameTicker.h"
#include "engine/app/Engine.h"

namespace desktop {

// The engine in a desktop window: frames drawn every frame and shown at the display's rate,
// sound on the audio device, the desktop services in place; SIGINT and SIGTERM quit like closing
// the window. Needs an open display (OpenDisplay) and an engine on the wall clock; the window
// shows as soon as this is made.
class DesktopFrontEnd {
 public:
  DesktopFrontEnd(engine::Engine& engine, const std::optional<Account>& developmentAccount);
  ~DesktopFrontEnd();
  DesktopFrontEnd(const DesktopFrontEnd&) = delete;
  DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;

  DesktopWindow& Window() { return window_; }

  // Runs frames until the app quits or the window is closed, then shuts the engine down.
  void Run();
  // Runs frames until the condition holds (true), the app quits or wallSeconds pass (false).
  bool RunUntil(const std::function<bool()>& condition, double wallSeconds);

 private:
  void Frame();
  static gboolean OnStopSignal(gpointer self);

  engine::Engine& engine_;
  DesktopWindow window_;
  FrameTicker ticker_;
  guint stopSignals_[2] = {};
};

}  // namespace desktop
