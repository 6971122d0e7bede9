// Every game the app carries, played by its autoplay driver with every frame drawn, as the desktop
// window draws them: the time of 20 s of play, 1,200 frames (logic, physics and drawing at the
// screen's size), and each frame's cost as counters in microseconds: its median is the figure to
// read, as loads and a noisy machine show only in the mean and the tail. Each game runs with its
// frames on the GPU (gl) and on cairo (the reference), side by side. Frames are timed until drawn,
// not read back.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/Autoplay/AutoplayDriver.h"
#include "app/Shell/GameScenes.h"
#include "bench/FrameCosts.h"
#include "bench/GameOnEngine.h"
#include "engine/app/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr int kFrames = 20 * 60;  // 20 s at the headless clock's 60 frames a second

void DrawnFrames(benchmark::State& state, const Shell::GameScene& game, bool gpu) {
  std::vector<double> frames;
  frames.reserve(kFrames);
  for (auto _ : state) {
    state.PauseTiming();
    engine::Engine engine;
    bench::RegisterGame(engine, game);
    engine::Renderer::Current().SetRenderEveryFrame(true);
    engine::Renderer::Current().SetGpuFrames(gpu);
    auto driver = Autoplay::AutoplayDriver::For(game.key, engine.GetInput());
    state.ResumeTiming();
    for (int frame = 0; frame < kFrames; ++frame) {
      const auto start = bench::Clock::now();
      if (!bench::InGame(game.key) && !engine.Scenes().HasPendingLoads()) {
        engine::Addressables::LoadSceneAsync(game.key);
        driver = Autoplay::AutoplayDriver::For(game.key, engine.GetInput());
      }
      if (driver) driver->Step();
      engine.Step();
      engine::Renderer::Current().FinishFrame();
      frames.push_back(bench::Micros(bench::Clock::now() - start));
    }
  }
  bench::ReportFrames(state, std::move(frames));
}

const bool registered = [] {
  for (const Shell::GameScene& game : Shell::GameScenes::All()) {
    for (const bool gpu : {true, false}) {
      const std::string name = "DrawnFrames/" + game.key + (gpu ? "/gl" : "/cairo");
      benchmark::RegisterBenchmark(name.c_str(), DrawnFrames, game, gpu)
          ->Unit(benchmark::kSecond)
          ->Iterations(1)
          ->UseRealTime();
    }
  }
  return true;
}();

}  // namespace
