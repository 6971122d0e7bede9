/*
 * Plays a recorded match again and checks that it ends with the recorded score. RunReplays reads
 * each file and passes it to Replay, which refuses a run it cannot reproduce, builds an engine
 * from the recorded seed, and puts the stored values, scenes, clock and input state in place
 * before it loads the game's scene. The recorded frames then drive the engine one at a time until
 * the hand-back scene is active or the frames run out. The score is read from the engine's
 * preferences at the end.
 */
#include "launch/Replay.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/Games/Catalogue.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "app/Shell/ShellTemplates.h"
#include "app/Support/UIHelperScripts/OverlayTemplates.h"
#include "app/Support/Utils/AppResources.h"
#include "engine/app/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace Launch {
namespace {

// Null when no entry's key equals the run's game; Replay turns that into an error before it builds
// an engine.
const Games::CatalogueEntry* GameOf(const RunFile& run) {
  const auto& games = Games::Catalogue::All();
  const auto found = std::find_if(games.begin(), games.end(),
                                  [&](const auto& game) { return game.key == run.game; });
  return found == games.end() ? nullptr : &*found;
}

void Restore(engine::TimeState& time, const RunStart& start) {
  time.time = start.time;
  // Derived from the same nanoseconds the clock is started at, so the two agree: 2'500'000'000
  // gives 2.5 s.
  time.unscaledTime = static_cast<double>(start.clockNanos) * 1e-9;
  time.fixedTime = start.fixedTime;
  time.frameCount = start.frameCount;
  time.fixedStepCount = start.fixedStepCount;
  time.timeScale = start.timeScale;
  time.fixedDeltaTime = start.fixedDeltaTime;
  time.maximumDeltaTime = start.maximumDeltaTime;
  time.targetFrameRate = start.targetFrameRate;
}

void Restore(engine::PreferenceStore& prefs, const RunFile& run) {
  // A value holds one of the three types at a time, so a single branch stores it, under the type
  // it was recorded with.
  for (const auto& [key, value] : run.prefs) {
    if (const auto* text = std::get_if<std::string>(&value)) prefs.SetString(key, *text);
    if (const auto* number = std::get_if<int>(&value)) prefs.SetInt(key, *number);
    if (const auto* real = std::get_if<float>(&value)) prefs.SetFloat(key, *real);
  }
}

// The scenes a game may leave for, empty here, then the game's own under its key.
void RegisterScenes(engine::SceneLoader& scenes, const Games::CatalogueEntry& game) {
  for (const std::string_view name : Shell::Scenes::kBuildOrder)
    scenes.AddBuildScene(std::string(name), nullptr);
  scenes.AddAddressableScene(std::string(game.key), std::string(game.key), game.scene());
}

// Pause and focus use the event's value, a tick uses its what; an event of another kind has no
// effect.
void Deliver(engine::Engine& engine, const OutsideEvent& event) {
  if (event.kind == "pause") engine.SetPaused(event.value != 0);
  if (event.kind == "focus") engine.SetFocused(event.value != 0);
  if (event.kind == "tick") engine.GetInput().InjectOutside(event.what);
}

bool HandedBack() {
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene && scene->GetName() == Shell::Scenes::kHandBack;
}

}  // namespace

ReplayOutcome Replay(const RunFile& run, const std::filesystem::path& screenshots,
                     const std::string& shotPrefix) {
  const Games::CatalogueEntry* game = GameOf(run);
  if (!game) throw RunFileError(fmt::format("this app does not carry game '{}'", run.game));
  engine::EngineOptions options;
  if (run.version != options.application.version)
    throw RunFileError(fmt::format("recorded by app version {}, this is {}", run.version,
                                   options.application.version));
  const auto seed = run.seeds.find("engine");
  if (seed == run.seeds.end()) throw RunFileError("not a run file: no engine seed");
  options.seed = seed->second;
  engine::Engine engine(options);
  engine::Resources::AddBuiltInFiles(AppResources());
  Shell::ShellTemplates::Register();
  Support::UIHelperScripts::OverlayTemplates::Register();
  // The stored values go in before the scene loads, so a game that reads them while it is being
  // built finds the recorded ones.
  Restore(engine.Prefs(), run);
  RegisterScenes(engine.Scenes(), *game);

  engine.GetClock().StartAt(run.start.clockNanos);
  Restore(engine.GetTime(), run.start);
  engine.SetPaused(run.start.paused);
  engine.SetFocused(run.start.focused);
  engine.GetInput().SetReplaying(true);
  engine.GetInput().Hold(run.start.held);
  // As the game loader loads it, by key; readied and built between frames.
  engine.Scenes().LoadSceneByKeyAsync(game->key);
  // No frame is stepped between these passes, so loading the scene uses up none of the recorded
  // frames.
  engine.Scenes().ProcessPending();
  engine.Scenes().ProcessPending();
  if (!screenshots.empty()) std::filesystem::create_directories(screenshots);
  int shot = 0;
  // A second before zero, so that the first frame gets a picture even if the match starts at clock
  // 0: 0 - (-1) >= 1.
  double lastShot = -1;
  for (const RunFrame& frame : run.frames) {
    // Tested before each frame, so frames recorded after the hand-back are not run.
    if (HandedBack()) break;
    // The frame's events and length must all be in place before Step, which simulates the frame
    // from them.
    for (const OutsideEvent& event : frame.outside) Deliver(engine, event);
    for (const auto& event : frame.input) engine.GetInput().Inject(event);
    engine.GetClock().SetNextFrame(frame.nanos);
    engine.Step();
    if (!screenshots.empty() && engine.GetTime().unscaledTime - lastShot >= 1.0) {
      lastShot = engine.GetTime().unscaledTime;
      engine::Renderer::Current().SavePng(screenshots / fmt::format("{}{:04d}.png", shotPrefix, ++shot));
    }
  }
  // The preferences were filled from the run, so the score alone may be an earlier stored one;
  // handedBack tells whether this match got to its end. It is asked again because the last frame
  // may be the one that reaches the hand-back.
  return {engine.Prefs().GetInt(Shell::Keys::kPreviousGameScore), HandedBack()};
}

int RunReplays(const std::vector<std::filesystem::path>& files,
               const std::filesystem::path& screenshots, std::ostream& out, std::ostream& err) {
  int status = 0;
  for (const auto& file : files) {
    // Caught file by file, so one that cannot be read or replayed does not keep the later ones
    // from running.
    try {
      const RunFile run = RunFile::Read(file);
      const ReplayOutcome outcome = Replay(run, screenshots, file.stem().string() + "-");
      const bool verified = outcome.handedBack && outcome.score == run.score;
      out << fmt::format("replay {}: game {}, match {}, score {} (recorded {}): {}\n",
                         file.string(), run.game, run.matchId, outcome.score, run.score,
                         verified ? "verified" : "MISMATCH");
      // max keeps a 2 left by an earlier file: an unreadable file followed by a mismatch still
      // returns 2.
      if (!verified) status = std::max(status, 1);
    } catch (const std::exception& error) {
      err << fmt::format("replay {}: {}\n", file.string(), error.what());
      status = 2;
    }
  }
  return status;
}

}  // namespace Launch
