// What the lookups that games make every frame cost in a world of many objects: the main
// camera, a manager found by type, a singleton's instance, and the network reachability.
#include <benchmark/benchmark.h>

#include "app/Support/Extensions/Vantor_GenericSingleton.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace {

using namespace engine;

struct Scenery : Behaviour {};
struct Manager : Behaviour {};
struct Session : Support::Extensions::Vantor_GenericSingleton<Session> {};

// Objects made before the one looked up, so a walk over the world meets them all first.
void Populate(int count) {
  for (int i = 0; i < count; ++i) GameObject::Create("Scenery")->AddComponent<Scenery>();
}

void CameraMain(benchmark::State& state) {
  Engine engine;
  Populate(static_cast<int>(state.range(0)));
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>();
  engine.Step();
  for (auto _ : state) benchmark::DoNotOptimize(Camera::Main());
}
BENCHMARK(CameraMain)->Arg(1000)->Unit(benchmark::kMicrosecond);

void FindManagerByType(benchmark::State& state) {
  Engine engine;
  Populate(static_cast<int>(state.range(0)));
  GameObject::Create("Manager")->AddComponent<Manager>();
  engine.Step();
  for (auto _ : state) benchmark::DoNotOptimize(FindObjectOfType<Manager>());
}
BENCHMARK(FindManagerByType)->Arg(1000)->Unit(benchmark::kMicrosecond);

void SingletonInstance(benchmark::State& state) {
  Engine engine;
  Populate(static_cast<int>(state.range(0)));
  Session::Instance();
  engine.Step();
  for (auto _ : state) benchmark::DoNotOptimize(Session::Instance());
}
BENCHMARK(SingletonInstance)->Arg(1000)->Unit(benchmark::kMicrosecond);

void NetworkReachability(benchmark::State& state) {
  Engine engine;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Application::InternetReachability());
    engine.Step();
  }
  state.SetLabel("one read and one empty frame");
}
BENCHMARK(NetworkReachability)->Unit(benchmark::kMicrosecond);

// A frame whose behaviours each ask for the camera and a manager, as game scripts do.
struct Asker : Behaviour {
  void Update() override {
    benchmark::DoNotOptimize(Camera::Main());
    benchmark::DoNotOptimize(FindObjectOfType<Manager>());
  }
};

void FrameOfAskers(benchmark::State& state) {
  Engine engine;
  Populate(static_cast<int>(state.range(0)));
  GameObject::Create("Manager")->AddComponent<Manager>();
  GameObject::Create("Main Camera")->AddComponent<Camera>();
  for (int i = 0; i < 10; ++i) GameObject::Create("Asker")->AddComponent<Asker>();
  engine.Step();
  for (auto _ : state) engine.Step();
  state.SetLabel("1000 objects, 10 scripts asking");
}
BENCHMARK(FrameOfAskers)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
