// The tolvane executable: the app in a desktop window, or, with --headless or when there is no
// display, the whole road of a match played headless as a player would, reported match by match.
#include <glib.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "desktop/DesktopEnvironment.h"
#include "desktop/DesktopFrontEnd.h"
#include "engine/app/Engine.h"
#include "launch/DevelopmentAccount.h"
#include "launch/HeadlessRoad.h"
#include "launch/Launcher.h"
#include "launch/Replay.h"
#include "services/settings/Settings.h"

namespace {

struct WindowOptions {
  int frames = -1;  // until the window closes
};

gboolean NoteClosed(GtkWindow*, gpointer closed) {
  *static_cast<bool*>(closed) = true;
  return FALSE;  // the window's own handler quits the app
}

// 0 when the player closed the window or the app quit as asked; 1, saying why, when the app
// gave up on its own after an error.
int RunWindow(const Launch::HeadlessRoadOptions& road, const WindowOptions& window) {
  const auto data = road.dataFolder.empty()
                        ? std::filesystem::path(g_get_user_data_dir()) / "tolvane"
                        : road.dataFolder;
  Launch::Launcher launcher(
      {services::Settings::Load(road.settings), road.apiHost, data, engine::Clock::Mode::Wall});
  engine::Engine& engine = launcher.Engine();
  desktop::DesktopFrontEnd frontEnd(engine, Launch::DevelopmentAccount::Read(launcher.Settings()));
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

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Tolvane: the skill-games tournament hub"};
  Launch::HeadlessRoadOptions road;
  WindowOptions window;
  bool headless = false;
  bool verbose = false;
  cli.add_flag("--headless", headless, "Play the road of a match without a window and report it");
  cli.add_option("--api-host", road.apiHost, "The platform to use (default: an embedded one)");
  cli.add_option("--data-dir", road.dataFolder, "Data folder");
  cli.add_option("--settings", road.settings, "Settings file (JSON)");
  cli.add_option("--matches", road.matches, "Headless: matches to play")
      ->check(CLI::PositiveNumber);
  cli.add_option("--game", road.game,
                 "Headless: the game key to play (default: the first offered)");
  cli.add_option("--seed", road.seed, "Headless: seed of the run, for a repeatable one");
  cli.add_option("--play-seconds", road.playSeconds,
                 "Headless: game time after which the driver resigns a match")
      ->check(CLI::PositiveNumber);
  cli.add_option("--screenshots", road.screenshots,
                 "Headless: a PNG per scene change and per second of play in this folder");
  cli.add_option("--frames", window.frames, "Window: frames to run before closing")
      ->check(CLI::NonNegativeNumber);
  cli.add_flag("--verbose", verbose, "Echo the engine log to stderr");
  std::vector<std::filesystem::path> runFiles;
  std::filesystem::path replayShots;
  CLI::App* replay = cli.add_subcommand("replay", "Re-play recorded matches and verify their scores");
  replay->add_option("files", runFiles, "Run files (from <data folder>/runs)")->required();
  replay->add_option("--screenshots", replayShots, "A PNG per second of the replayed match");
  CLI11_PARSE(cli, argc, argv);

  if (replay->parsed()) {
    Launch::Launcher::EchoLog(verbose, false);
    return Launch::RunReplays(runFiles, replayShots, std::cout, std::cerr);
  }

  if (!headless && !desktop::OpenDisplay()) {
    std::cerr << "tolvane: no display; playing the road of a match headless\n";
    headless = true;
  }
  Launch::Launcher::EchoLog(verbose, !headless);
  try {
    return headless ? Launch::RunHeadlessRoad(road, std::cout) : RunWindow(road, window);
  } catch (const std::exception& error) {
    std::cerr << "tolvane: " << error.what() << "\n";
    return 1;
  }
}
