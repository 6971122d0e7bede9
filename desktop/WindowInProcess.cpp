// The window in this process: the form of the window entry that `tolvane-window` links.
#include <glib.h>

#include <filesystem>
#include <iostream>

#include "desktop/DesktopEnvironment.h"
#include "desktop/DesktopFrontEnd.h"
#include "desktop/WindowEntry.h"
#include "engine/app/Engine.h"
#include "launch/DevelopmentAccount.h"
#include "launch/Launcher.h"
#include "services/settings/Settings.h"

namespace desktop {

namespace {

// closed points to a local of RunWindow, which reads it after the front end has stopped running,
// to tell a closed window from an app that quit by itself.
gboolean NoteClosed(GtkWindow*, gpointer closed) {
  *static_cast<bool*>(closed) = true;
  return FALSE;  // the window's own handler quits the app
}

}  // namespace

bool FindDisplay() {
  return OpenDisplay();
}

int RunWindow(char**, const Launch::HeadlessRoadOptions& road, const WindowOptions& window) {
  const auto data = road.dataFolder.empty()
                        ? std::filesystem::path(g_get_user_data_dir()) / "tolvane"
                        : road.dataFolder;
  // Declared before the front end, which is given its engine, so that it is destroyed after it.
  Launch::Launcher launcher(
      {services::Settings::Load(road.settings), road.apiHost, data, engine::Clock::Mode::Wall, 0,
       road.streamingAssets});
  engine::Engine& engine = launcher.Engine();
  DesktopFrontEnd frontEnd(engine, Launch::DevelopmentAccount::Read(launcher.Settings()));
  // A frame limit, 0 included, counts as a close from the start, so that the check at the end
  // returns 0 for such a run without looking at the last error.
  bool closedByPlayer = window.frames >= 0;
  g_signal_connect(frontEnd.Window().Window(), "close-request", G_CALLBACK(NoteClosed),
                   &closedByPlayer);
  launcher.StartApp();
  if (window.frames >= 0) {
    frontEnd.RunUntil([&] { return engine.GetTime().frameCount >= window.frames; }, 1e9);
    engine.RequestQuit();
  }
  frontEnd.Run();
  const auto why = launcher.LastError();
  if (closedByPlayer || !why) return 0;
  std::cerr << "tolvane: the app quit: " << *why << "\n";
  return 1;
}

}  // namespace desktop
