// The tolvane executable: the app in a desktop window, or, with --headless or when there is no
// display, the whole road of a match played headless as a player would, reported match by match.
// The entry point of both `tolvane` and `tolvane-window` (desktop/WindowEntry.h).
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <vector>

#include "desktop/WindowEntry.h"
#include "launch/HeadlessRoad.h"
#include "launch/Launcher.h"
#include "launch/Replay.h"

int main(int argc, char** argv) {
  CLI::App cli{"Tolvane: the skill-games tournament hub"};
  Launch::HeadlessRoadOptions road;
  desktop::WindowOptions window;
  bool headless = false;
  bool verbose = false;
  cli.add_flag("--headless", headless, "Play the road of a match without a window and report it");
  cli.add_option("--api-host", road.apiHost, "The platform to use (default: an embedded one)");
  cli.add_option("--data-dir", road.dataFolder, "Data folder");
  cli.add_option("--settings", road.settings, "Settings file (JSON)");
  cli.add_option("--streaming-assets", road.streamingAssets,
                 "The app's shipped bundles and pages (default: <data folder>/StreamingAssets)");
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
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int code = cli.exit(error);
    // A replay that cannot start is a run file that cannot be replayed: one status for both.
    return code != 0 && replay->parsed() ? 2 : code;
  }

  if (replay->parsed()) {
    Launch::Launcher::EchoLog(verbose, false);
    return Launch::RunReplays(runFiles, replayShots, std::cout, std::cerr);
  }

  if (!headless && !desktop::FindDisplay()) {
    std::cerr << "tolvane: no display; playing the road of a match headless\n";
    headless = true;
  }
  Launch::Launcher::EchoLog(verbose, !headless);
  try {
    return headless ? Launch::RunHeadlessRoad(road, std::cout)
                    : desktop::RunWindow(argv, road, window);
  } catch (const std::exception& error) {
    std::cerr << "tolvane: " << error.what() << "\n";
    return 1;
  }
}
