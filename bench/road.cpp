// From a fresh start of the app (engine, embedded platform, app start) to the portal page
// requested, for a player signing in through the sign-in screen: the headless road's first leg.
#include <benchmark/benchmark.h>

#include "app/App.h"
#include "engine/app/Engine.h"
#include "engine/scene/SceneManager.h"
#include "launch/MatchRoad.h"
#include "server/PlatformServer.h"
#include "services/Services.h"
#include "services/settings/Settings.h"

namespace {

void StartToPortalRequested(benchmark::State& state) {
  for (auto _ : state) {
    server::PlatformServer platform({});
    platform.Start();
    services::Settings settings;
    settings.apiHost = platform.BaseUrl();
    engine::Engine engine;
    Shell::App::Start(settings);
    Launch::MatchRoad road(engine, {});
    auto portalRequested = [] {
      const auto view = services::Services::Current().Headless().webViews.Latest();
      return view && !view->History().empty();
    };
    int frames = 0;
    while (!portalRequested() && road.Step()) ++frames;
    state.counters["frames"] = frames;
  }
}
BENCHMARK(StartToPortalRequested)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
