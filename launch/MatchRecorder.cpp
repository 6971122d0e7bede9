/*
 * Records a match of a catalogue game as a run file: its starting state, its seed and the input
 * applied in each frame. Wrapped scene builders call Begin when a game's scene is built, a system
 * in the AfterInput phase adds the frames, and the next different scene ends the match: the
 * hand-back scene saves the run, another drops it. run_ holds the match in progress, and while it
 * is empty the frame and scene callbacks do nothing. The engine is held by reference and must
 * outlive the recorder.
 */
#include "launch/MatchRecorder.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <utility>

#include "app/Games/Catalogue.h"
#include "app/Shell/GameScenes.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/Scene.h"

namespace Launch {
namespace {

// SplitMix32 of the run's seed and the match's number: matches of one run differ, runs of
// one seed repeat.
std::uint32_t MatchSeed(std::uint32_t seed, int match) {
  // Adding one to the match number keeps seed 0 and match 0 from giving zero, which the mixing
  // steps below would leave at zero. The unsigned arithmetic wraps by design.
  std::uint32_t z = seed + 0x9E3779B9u * static_cast<std::uint32_t>(match + 1);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

long long NanosOf(double seconds) {
  // Rounds to the nearest nanosecond: a sixtieth of a second becomes 16666667, where truncation
  // would give 16666666.
  return std::llround(seconds * 1e9);
}

RunStart StartOf(const engine::TimeState& time) {
  return {NanosOf(time.unscaledTime), time.time,           time.fixedTime,
          time.frameCount,            time.fixedStepCount, time.timeScale,
          time.fixedDeltaTime,        time.maximumDeltaTime, time.targetFrameRate};
}

// Sortable by name, oldest first: wall-clock milliseconds and a count within the process.
std::string RunFileName() {
  static int count = 0;
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  // The zero padding makes name order equal time order, which Prune relies on. The count separates
  // two runs saved within the same millisecond.
  return fmt::format("run-{:015d}-{:06d}.json", millis, ++count % 1'000'000);
}

}  // namespace

MatchRecorder::MatchRecorder(engine::Engine& engine, std::filesystem::path runsFolder,
                             std::optional<std::uint32_t> seed)
    : engine_(engine), runsFolder_(std::move(runsFolder)), seed_(seed) {
  for (const Games::CatalogueEntry& game : Games::Catalogue::All()) {
    std::string key(game.key);
    Shell::GameScenes::Add(key, [self = std::weak_ptr(self_), key,
                                 build = game.scene()](engine::Scene& scene) {
      // Begin comes before build so that the random generator is seeded before the scene can draw
      // from it. The reference is weak: once self_ has expired, the scene is still built, just not
      // recorded.
      if (const auto recorder = self.lock()) (*recorder)->Begin(key);
      build(scene);
    });
    keys_.push_back(std::move(key));
  }
  sceneLoaded_ = engine_.Scenes().SceneLoaded.Add(
      [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
  const auto noteChange = [this](const char* kind) {
    return [this, kind](bool state) {
      // Changes outside a match are dropped, since Begin stores the pause and focus state the
      // match starts with.
      if (run_) changes_.push_back({kind, "", state ? 1 : 0});
    };
  };
  pauseChanged_ = engine_.PauseChanged.Add(noteChange("pause"));
  focusChanged_ = engine_.FocusChanged.Add(noteChange("focus"));
}

MatchRecorder::~MatchRecorder() {
  for (const std::string& key : keys_) Shell::GameScenes::Remove(key);
  Stop();
  engine_.Scenes().SceneLoaded.Remove(sceneLoaded_);
  engine_.PauseChanged.Remove(pauseChanged_);
  engine_.FocusChanged.Remove(focusChanged_);
}

std::uint32_t MatchRecorder::NextSeed() {
  // matches_ is raised after this call, so a run's first match is number 0.
  if (seed_) return MatchSeed(*seed_, matches_);
  return static_cast<std::uint32_t>(std::random_device{}());
}

// Runs at the end of the frame that loads the game, before any of its objects exist.
void MatchRecorder::Begin(const std::string& game) {
  if (run_) return;  // the game reloading its own scene: the same match goes on
  RunFile run;
  run.version = engine_.Info().version;
  run.game = game;
  run.seeds["engine"] = NextSeed();
  ++matches_;
  // The generator starts from the very seed stored in the run, so the file describes the numbers
  // the match will draw.
  engine::Random::InitState(run.seeds["engine"]);
  run.start = StartOf(engine_.GetTime());
  run.start.paused = engine_.Info().isPaused;
  run.start.focused = engine_.Info().isFocused;
  run.start.held = engine_.GetInput().Held();
  run.prefs = engine_.Prefs().PlainValues();
  run.matchId = engine_.Prefs().GetString(Shell::Keys::kMatchId);
  run.tourId = engine_.Prefs().GetString(Shell::Keys::kTourId);
  run_ = std::move(run);
  // Measuring from the start time makes the first frame's step cover the time since the scene was
  // built.
  lastNanos_ = run_->start.clockNanos;
  changes_.clear();
  frameSystem_ = engine_.AddSystem(engine::FramePhase::AfterInput, [this] { RecordFrame(); });
}

// Pause and focus reach the engine between frames: each change is delivered, in order, before
// the next frame's input.
void MatchRecorder::RecordFrame() {
  if (!run_) return;
  const long long now = NanosOf(engine_.GetTime().unscaledTime);
  // Steps are differences of rounded times, so rounding errors do not add up: from 0, frames at
  // 1/60 and 2/60 seconds give 16666667 and 16666666, together exactly 33333333. The exchange also
  // empties changes_ for the next frame.
  RunFrame frame{now - lastNanos_, std::exchange(changes_, {}),
                 engine_.GetInput().AppliedThisFrame()};
  lastNanos_ = now;
  for (const std::string& source : engine_.GetInput().OutsideThisFrame())
    frame.outside.push_back({"tick", source, 1});
  run_->frames.push_back(std::move(frame));
}

void MatchRecorder::OnSceneLoaded(engine::Scene& scene) {
  if (!run_ || scene.GetName() == run_->game) return;
  if (scene.GetName() == Shell::Scenes::kHandBack) return Finish();
  Stop();  // left without handing a score back: nothing to verify
}

void MatchRecorder::Finish() {
  // The score is taken from the preferences, so the game must have stored it before the hand-back
  // scene loads.
  run_->score = engine_.Prefs().GetInt(Shell::Keys::kPreviousGameScore);
  try {
    std::filesystem::create_directories(runsFolder_);
    const auto path = runsFolder_ / RunFileName();
    std::ofstream out(path, std::ios::binary);
    out << run_->ToJson();
    // Flushing brings out write errors still hidden by the buffer, and a file that never opened
    // fails here too.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
    written_.push_back(path);
    Prune();
  } catch (const std::exception& error) {
    engine::Log::Error("The run of match {} could not be saved: {}", run_->matchId, error.what());
  }
  // Reached after a failed save as well, so the match ends either way and the next one can begin.
  Stop();
}

// May be called with no match running, as the destructor does; a frameSystem_ of 0 means that no
// system is registered.
void MatchRecorder::Stop() {
  run_.reset();
  if (frameSystem_) engine_.RemoveSystem(frameSystem_);
  frameSystem_ = 0;
}

void MatchRecorder::Prune() const {
  // Paths are collected first and removed later, so the folder does not change during the
  // iteration. Files with other names are left alone.
  std::vector<std::filesystem::path> runs;
  for (const auto& entry : std::filesystem::directory_iterator(runsFolder_)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.starts_with("run-") && name.ends_with(".json"))
      runs.push_back(entry.path());
  }
  if (runs.size() <= kKeptRuns) return;
  std::sort(runs.begin(), runs.end());
  // Adding on the left avoids an unsigned subtraction. With two files more than kKeptRuns, i takes
  // 0 and 1 and the two oldest go.
  for (std::size_t i = 0; i + kKeptRuns < runs.size(); ++i) std::filesystem::remove(runs[i]);
}

}  // namespace Launch
