// The wave runner played headless by its autoplay driver for a 3-minute match of game time:
// wall-clock frames per second, the cost of a frame (the game's logic and physics; the driver's
// look-ahead) and the process's peak memory. A run that ends starts the next, as a player
// would by entering again. In the same run, a frame of 1,000 behaviours as the yardstick.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/Autoplay/AutoplayDriver.h"
#include "app/Games/Wave/WaveGameController.h"
#include "app/Games/Wave/WaveScene.h"
#include "app/Shell/SceneNames.h"
#include "bench/FrameCosts.h"
#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr int kMatchFrames = 3 * 60 * 60;  // at the headless clock's 60 frames a second
using bench::Clock;
using bench::Micros;

bool InGame() {
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene && scene->Key() == Games::Wave::WaveScene::kKey;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;  // Linux reports kilobytes
}

void WaveMatch(benchmark::State& state) {
  double runs = 0, points = 0;
  std::vector<double> driverFrames, gameFrames;
  const auto began = Clock::now();
  for (auto _ : state) {
    engine::Engine engine;
    engine::Random::InitState(42);
    const std::string key(Games::Wave::WaveScene::kKey);
    engine.Scenes().AddBuildScene(std::string(Shell::Scenes::kHandBack), [](engine::Scene&) {});
    engine.Scenes().AddAddressableScene(key, key, Games::Wave::WaveScene::Builder());
    auto driver = Autoplay::AutoplayDriver::For(key, engine.GetInput());
    int lastScore = 0;
    for (int frame = 0; frame < kMatchFrames; ++frame) {
      if (!InGame() && !engine.Scenes().HasPendingLoads()) {
        points += lastScore;
        lastScore = 0;
        ++runs;
        engine::Addressables::LoadSceneAsync(key);
      }
      const auto start = Clock::now();
      driver->Step();
      const auto driven = Clock::now();
      engine.Step();
      driverFrames.push_back(Micros(driven - start));
      gameFrames.push_back(Micros(Clock::now() - driven));
      if (InGame()) {
        if (auto* game = engine::FindObjectOfType<Games::Wave::WaveGameController>())
          lastScore = game->currentScore;
      }
    }
    points += lastScore;
  }
  const auto frames = static_cast<double>(driverFrames.size());
  state.counters["fps"] = frames / std::chrono::duration<double>(Clock::now() - began).count();
  // The game's logic and physics, then the driver's look-ahead.
  bench::ReportFrames(state, std::move(gameFrames), "game_");
  bench::ReportFrames(state, std::move(driverFrames), "driver_");
  // Runs begun in the match, and the points they scored.
  state.counters["runs"] = runs / static_cast<double>(state.iterations());
  state.counters["points"] = points / static_cast<double>(state.iterations());
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(WaveMatch)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

const bool registered = (bench::RegisterYardstick(), true);

}  // namespace
