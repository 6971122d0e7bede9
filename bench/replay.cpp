// Replaying a recorded match, per game: how many times faster than real time a run file of a
// match of up to three minutes (played headless by the game's autoplay driver) re-plays, and
// how large the file is. The aim is 500x real time for every game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/Games/Catalogue.h"
#include "launch/HeadlessRoad.h"
#include "launch/Replay.h"
#include "launch/RunFile.h"

namespace fs = std::filesystem;

namespace {

constexpr double kMatchSeconds = 180;

// A match of the game played headless, recorded: its run file.
fs::path Record(const std::string& game, const fs::path& folder) {
  Launch::HeadlessRoadOptions options;
  options.game = game;
  options.playSeconds = kMatchSeconds;
  options.dataFolder = folder;
  std::ostringstream out;
  if (Launch::RunHeadlessRoad(options, out) != 0) return {};
  for (const auto& entry : fs::directory_iterator(folder / "runs")) return entry.path();
  return {};
}

void ReplaySpeed(benchmark::State& state, const std::string& game) {
  const fs::path folder =
      fs::temp_directory_path() / ("tolvane-bench-replay-" + std::to_string(::getpid()) + game);
  const fs::path file = Record(game, folder);
  if (file.empty()) {
    state.SkipWithError("the match could not be recorded");
    fs::remove_all(folder);
    return;
  }
  const Launch::RunFile run = Launch::RunFile::Read(file);
  double matchSeconds = 0;
  for (const Launch::RunFrame& frame : run.frames) matchSeconds += frame.nanos * 1e-9;
  bool verified = true;
  for (auto _ : state) {
    const Launch::ReplayOutcome outcome = Launch::Replay(run);
    verified = verified && outcome.handedBack && outcome.score == run.score;
  }
  if (!verified) state.SkipWithError("the replay did not reach the recorded score");
  state.counters["match_s"] = matchSeconds;
  state.counters["realtime_x"] =
      benchmark::Counter(matchSeconds, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(file));
  fs::remove_all(folder);
}

const bool registered = [] {
  for (const Games::CatalogueEntry& game : Games::Catalogue::All()) {
    const std::string key(game.key);
    benchmark::RegisterBenchmark(("ReplaySpeed/" + key).c_str(), ReplaySpeed, key)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  return true;
}();

}  // namespace
