// Every game the app carries, played by its autoplay driver with every frame drawn, as the desktop
// window draws them: the time of 20 s of play, 1,200 frames (logic, physics and drawing at the
// screen's size); divide by the frames for the cost of one. Each game runs with its frames on the
// GPU (gl) and on cairo (the reference), side by side. Frames are timed until drawn, not read back.
#include <benchmark/benchmark.h>

#include <string>

#include "app/Autoplay/AutoplayDriver.h"
#include "app/Shell/GameScenes.h"
#include "bench/GameOnEngine.h"
#include "engine/app/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr int kFrames = 20 * 60;  // 20 s at the headless clock's 60 frames a second

void DrawnFrames(benchmark::State& state, const Shell::GameScene& game, bool gpu) {
  for (auto _ : state) {
    state.PauseTiming();
    engine::Engine engine;
    bench::RegisterGame(engine, game);
    engine::Renderer::Current().SetRenderEveryFrame(true);
    engine::Renderer::Current().SetGpuFrames(gpu);
    auto driver = Autoplay::AutoplayDriver::For(game.key, engine.GetInput());
    state.ResumeTiming();
    for (int frame = 0; frame < kFrames; ++frame) {
      if (!bench::InGame(game.key) && !engine.Scenes().HasPendingLoads()) {
        engine::Addressables::LoadSceneAsync(game.key);
        driver = Autoplay::AutoplayDriver::For(game.key, engine.GetInput());
      }
      if (driver) driver->Step();
      engine.Step();
      engine::Renderer::Current().FinishFrame();
    }
  }
  state.counters["frames"] = static_cast<double>(state.iterations()) * kFrames;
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
