// The tolvane executable: the app in a desktop window, or, with --headless or when there is no
// display, the whole road of a match played headless as a player would, reported match by match.
#include <glib.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/App.h"
#include "app/EmbeddedPlatform.h"
#include "app/Road/HeadlessRoad.h"
#include "desktop/DesktopEnvironment.h"
#include "desktop/DesktopFrontEnd.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "server/PlatformServer.h"
#include "services/settings/Settings.h"

namespace {

struct WindowOptions {
  int frames = -1;  // until the window closes
};

std::optional<desktop::Account> DevelopmentAccount(const services::Settings& settings) {
  if (settings.devAccountEmail.empty()) return std::nullopt;
  const auto& name =
      settings.devAccountName.empty() ? settings.devAccountEmail : settings.devAccountName;
  return desktop::Account{settings.devAccountEmail, name, settings.devAccountPhoto};
}

int RunWindow(const Road::HeadlessRoadOptions& road, const WindowOptions& window) {
  auto settings = services::Settings::Load(road.settings);
  if (!road.apiHost.empty()) EmbeddedPlatform::PointAt(settings, road.apiHost);
  const auto data = road.dataFolder.empty()
                        ? std::filesystem::path(g_get_user_data_dir()) / "tolvane"
                        : road.dataFolder;
  std::filesystem::create_directories(data);
  server::PlatformServer platform({data / "platform.sqlite"});
  EmbeddedPlatform::UseIfNone(settings, platform);

  engine::EngineOptions engineOptions;
  engineOptions.dataFolder = data / "app";
  engineOptions.clock = engine::Clock::Mode::Wall;
  engine::Engine engine(engineOptions);
  desktop::DesktopFrontEnd frontEnd(engine, DevelopmentAccount(settings));
  Shell::App::Start(settings);
  if (window.frames >= 0) {
    frontEnd.RunUntil([&] { return engine.GetTime().frameCount >= window.frames; }, 1e9);
    engine.RequestQuit();
  }
  frontEnd.Run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Tolvane: the skill-games tournament hub"};
  Road::HeadlessRoadOptions road;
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
  CLI11_PARSE(cli, argc, argv);

  engine::Log::SetEcho(verbose || !headless);
  if (!headless && !desktop::OpenDisplay()) {
    std::cerr << "tolvane: no display; playing the road of a match headless\n";
    headless = true;
  }
  try {
    return headless ? Road::RunHeadlessRoad(road, std::cout) : RunWindow(road, window);
  } catch (const std::exception& error) {
    std::cerr << "tolvane: " << error.what() << "\n";
    return 1;
  }
}
