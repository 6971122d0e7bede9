// From a fresh start of the app (engine, embedded platform, app start) to the portal page
// requested, for a player signing in through the sign-in screen: the headless road's first leg.
#include <benchmark/benchmark.h>

#include "launch/Launcher.h"
#include "launch/MatchRoad.h"
#include "services/Services.h"

namespace {

void StartToPortalRequested(benchmark::State& state) {
  for (auto _ : state) {
    Launch::Launcher launcher({});
    launcher.StartApp();
    Launch::MatchRoad road(launcher.Engine(), {});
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
