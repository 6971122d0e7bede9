// Every game's logic and physics per frame (engine step only: the autoplay driver is timed apart
// and nothing is drawn), its mean and 99th percentile; the time from asking for a game's scene to
// the end of its first frame; a scrolling list's frame; and, in the same run, a frame of 1,000
// behaviours as the yardstick. Counters are in microseconds (load: milliseconds).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "app/Autoplay/AutoplayDriver.h"
#include "app/Shell/GameScenes.h"
#include "bench/FrameCosts.h"
#include "bench/GameOnEngine.h"
#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;
using bench::Clock;
using bench::Micros;
using bench::TimeSteps;

constexpr int kFrames = 60 * 60;  // one minute at the headless clock's 60 frames a second

void GameFrames(benchmark::State& state, const Shell::GameScene& game) {
  std::vector<double> frames;
  for (auto _ : state) {
    Engine engine;
    bench::RegisterGame(engine, game);
    auto driver = Autoplay::AutoplayDriver::For(game.key, engine.GetInput());
    for (int frame = 0; frame < kFrames; ++frame) {
      if (!bench::InGame(game.key) && !engine.Scenes().HasPendingLoads()) {
        Addressables::LoadSceneAsync(game.key);
        driver = Autoplay::AutoplayDriver::For(game.key, engine.GetInput());
      }
      if (driver) driver->Step();
      const auto start = Clock::now();
      engine.Step();
      frames.push_back(Micros(Clock::now() - start));
    }
  }
  bench::ReportFrames(state, std::move(frames));
}

// Milliseconds from asking for the scene to the end of the first frame it runs. The first load
// of an app run pays for art painted once a run; later loads show what every further match pays.
void LoadToFirstFrame(benchmark::State& state, const Shell::GameScene& game) {
  std::vector<double> loads;
  for (auto _ : state) {
    Engine engine;
    bench::RegisterGame(engine, game);
    engine.Step();
    const auto start = Clock::now();
    Addressables::LoadSceneAsync(game.key);
    while (!bench::InGame(game.key)) engine.Step();
    engine.Step();
    loads.push_back(Micros(Clock::now() - start) / 1000);
  }
  state.counters["first_ms"] = loads.front();
  state.counters["later_ms"] = loads.back();
}

// A list of 40 labelled rows in a scroll view, left at rest (arg 0), kept coasting (arg 1) or
// dragged by a finger (arg 2). The whole frame is the list's: nothing else is in the scene.
void ListFrame(benchmark::State& state) {
  Engine engine;
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  GameObject* view = GameObject::Create("View");
  view->GetTransform().SetParent(&canvas->GetTransform(), false);
  RectTransform& viewRect = RectTransform::Ensure(*view);
  viewRect.SetAnchorMin({0, 0});
  viewRect.SetAnchorMax({1, 1});
  viewRect.SetSizeDelta({});
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = GameObject::Create("Content");
  content->GetTransform().SetParent(&view->GetTransform(), false);
  RectTransform& contentRect = RectTransform::Ensure(*content);
  contentRect.SetSizeDelta({500, 40 * 90});
  content->AddComponent<VerticalLayoutGroup>()->SetSpacing(10);
  for (int i = 0; i < 40; ++i) {
    GameObject* row = GameObject::Create("Row");
    row->GetTransform().SetParent(&content->GetTransform(), false);
    RectTransform::Ensure(*row).SetSizeDelta({500, 80});
    row->AddComponent<Image>();
    GameObject* label = GameObject::Create("Label");
    label->GetTransform().SetParent(&row->GetTransform(), false);
    label->AddComponent<Text>()->SetText("Row " + std::to_string(i));
  }
  scroll->SetContent(&contentRect);
  scroll->SetHorizontal(false);
  scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
  engine.RunFrames(3);
  const bool coasting = state.range(0) == 1;
  const bool dragging = state.range(0) == 2;
  std::vector<double> frames;
  float direction = 1;
  double moved = 0;  // pixels a frame, to show the list did scroll
  Vector2 finger{270, 480};
  if (dragging) engine.GetInput().PointerDown(finger);
  for (auto _ : state) {
    if (frames.size() % 120 == 0) direction = -direction;
    if (coasting) scroll->SetVelocity({0, 600 * direction});
    if (dragging) {
      finger.y += 5 * direction;
      engine.GetInput().PointerMove(finger);
    }
    const float before = contentRect.AnchoredPosition().y;
    const auto start = Clock::now();
    engine.Step();
    frames.push_back(Micros(Clock::now() - start));
    moved += std::abs(contentRect.AnchoredPosition().y - before);
  }
  state.counters["moved_px"] = moved / static_cast<double>(frames.size());
  bench::ReportFrames(state, std::move(frames));
}

void EmptyFrame(benchmark::State& state) {
  Engine engine;
  TimeSteps(state, engine);
}

const bool registered = [] {
  bench::RegisterYardstick();
  benchmark::RegisterBenchmark("EmptyFrame", EmptyFrame)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("ListFrame", ListFrame)
      ->Arg(0)
      ->Arg(1)
      ->Arg(2)
      ->Unit(benchmark::kMicrosecond);
  // Loads first, so that each game's first load is the first of the run.
  for (const Shell::GameScene& game : Shell::GameScenes::All()) {
    benchmark::RegisterBenchmark(("LoadToFirstFrame/" + game.key).c_str(), LoadToFirstFrame, game)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2)
        ->UseRealTime();
  }
  for (const Shell::GameScene& game : Shell::GameScenes::All()) {
    benchmark::RegisterBenchmark(("GameFrames/" + game.key).c_str(), GameFrames, game)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseRealTime();
  }
  return true;
}();

}  // namespace
