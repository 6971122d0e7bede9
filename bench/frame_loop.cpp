// Cost of one frame of the loop with many behaviours, and of routine scheduling.
#include <benchmark/benchmark.h>

#include "engine/app/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace {

using namespace engine;

struct Spinner : Behaviour {
  float angle = 0;
  void Update() override { angle += 90.0f * Time::DeltaTime(); }
};

struct Sleeper : Behaviour {
  Routine Wait(float seconds) {
    while (true) co_await WaitForSeconds{seconds};
  }
  Routine EveryFrame() {
    while (true) co_await NextFrame{};
  }
};

void FrameWithBehaviours(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < state.range(0); ++i) GameObject::Create("Spinner")->AddComponent<Spinner>();
  engine.Step();
  for (auto _ : state) engine.Step();
  state.SetLabel("per frame");
}
BENCHMARK(FrameWithBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Routines waiting on a timer that never falls due: the cost of checking them each frame.
void FrameWithWaitingRoutines(benchmark::State& state) {
  Engine engine;
  auto* host = GameObject::Create("Host")->AddComponent<Sleeper>();
  for (int i = 0; i < state.range(0); ++i) host->StartRoutine(host->Wait(1e6f));
  engine.Step();
  for (auto _ : state) engine.Step();
}
BENCHMARK(FrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Routines resumed every frame: the cost of a resume.
void FrameWithResumingRoutines(benchmark::State& state) {
  Engine engine;
  auto* host = GameObject::Create("Host")->AddComponent<Sleeper>();
  for (int i = 0; i < state.range(0); ++i) host->StartRoutine(host->EveryFrame());
  engine.Step();
  for (auto _ : state) engine.Step();
}
BENCHMARK(FrameWithResumingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
