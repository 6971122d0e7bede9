// Cost of a frame with many running tweens: plain float properties, and transform moves.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

void FrameWithFloatTweens(benchmark::State& state) {
  Engine engine;
  // Sized once and never grown: the tweens below hold references to its elements, which a
  // reallocation would leave dangling.
  std::vector<float> values(static_cast<std::size_t>(state.range(0)));
  for (float& value : values) {
    Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1, 2)
        .SetLoops(-1, LoopType::Yoyo);
  }
  // One step before the timing starts keeps the tweens' first frame out of the measurement.
  engine.Step();
  for (auto _ : state) engine.Step();
  benchmark::DoNotOptimize(values.data());
  // Counts one item per tween per frame: 100 iterations with 10000 tweens make 1,000,000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithFloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void FrameWithTransformMoves(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < state.range(0); ++i) {
    auto& transform = GameObject::Create("Mover")->GetTransform();
    // Endless back-and-forth loops keep each move running however many frames the benchmark takes;
    // a single two-second move would end part-way.
    DOMove(transform, {1, 2, 3}, 2).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
  }
  engine.Step();
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithTransformMoves)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
