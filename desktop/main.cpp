// The tolvane executable. Headless (with --headless, or when there is no
// display) it plays the whole road of a match as a player would and reports
// each one; the desktop window comes with the desktop front end.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Road/HeadlessRoad.h"
#include "engine/core/Log.h"

int main(int argc, char **argv) {
  CLI::App cli{"Tolvane: the skill-games tournament hub"};
  Road::HeadlessRoadOptions options;
  bool headless = false;
  bool verbose = false;
  cli.add_flag("--headless", headless,
               "Run without a window: play the road of a match and report it");
  cli.add_option("--api-host", options.apiHost,
                 "The platform to use (default: an embedded one on loopback)");
  cli.add_option("--data-dir", options.dataFolder,
                 "Data folder (default: a fresh one)");
  cli.add_option("--settings", options.settings, "Settings file (JSON)");
  cli.add_option("--matches", options.matches, "Matches to play")
      ->check(CLI::PositiveNumber);
  cli.add_option("--seed", options.seed,
                 "Seed of the run, for a repeatable one");
  cli.add_option("--play-seconds", options.playSeconds,
                 "Game time after which the driver resigns a match")
      ->check(CLI::PositiveNumber);
  cli.add_option("--screenshots", options.screenshots,
                 "Write a PNG per scene change and per second of play here");
  cli.add_flag("--verbose", verbose, "Echo the engine log to stderr");
  CLI11_PARSE(cli, argc, argv);

  engine::Log::SetEcho(verbose);
  (void)headless; // every run is headless until the desktop front end lands
  try {
    return Road::RunHeadlessRoad(options, std::cout);
  } catch (const std::exception &error) {
    std::cerr << "tolvane: " << error.what() << "\n";
    return 1;
  }
}
