// The tolvane executable. For now it runs the engine headless for a moment and exits cleanly;
// the app and its desktop front end grow in here.
#include <CLI/CLI.hpp>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  CLI::App cli{"Tolvane: the skill-games tournament hub"};
  int frames = 60;
  cli.add_option("--frames", frames, "Frames to run headless before exiting")
      ->check(CLI::NonNegativeNumber);
  CLI11_PARSE(cli, argc, argv);

  engine::Log::SetEcho(true);
  engine::Engine engine;
  engine.RunFrames(frames);
  engine::Log::Info("tolvane: ran {} frames headless ({:.2f} s of game time)",
                    engine.GetTime().frameCount, engine.GetTime().time);
  return 0;
}
