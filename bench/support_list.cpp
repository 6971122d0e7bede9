// The recycling list over 1,000,000 items: the rows it keeps and the cost of one scroll frame,
// of a frame that jumps half-way down, and of building the list.
#include <benchmark/benchmark.h>

#include <any>
#include <string>
#include <vector>

#include "app/Support/UIHelperScripts/Vantor_UIScrollable.h"
#include "engine/app/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using Support::UIHelperScripts::Vantor_UIScrollable;

constexpr int kItems = 1'000'000;

engine::RectTransform& Stretched(const char* name, engine::GameObject& parent) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->GetTransform().SetParent(&parent.GetTransform(), false);
  engine::RectTransform& rect = engine::RectTransform::Ensure(*object);
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({0, 1});
  rect.SetSizeDelta({0, 0});
  return rect;
}

// A 300 x 500 view of 40 high rows 10 apart, each drawn with its index.
struct ListScene {
  ListScene() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    engine::RectTransform::Ensure(*canvas);
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* view = engine::GameObject::Create("ScrollView");
    view->GetTransform().SetParent(&canvas->GetTransform(), false);
    engine::RectTransform::Ensure(*view).SetSizeDelta({300, 500});
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(true);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    scroll->SetDecelerationRate(1);
    engine::RectTransform& viewport = Stretched("Viewport", *view);
    viewport.GetGameObject().AddComponent<engine::RectMask2D>();
    engine::RectTransform& content = Stretched("Content", viewport.GetGameObject());
    content.GetGameObject().AddComponent<engine::VerticalLayoutGroup>()->SetSpacing(10);
    scroll->SetViewport(&viewport);
    scroll->SetContent(&content);
    list = view->AddComponent<Vantor_UIScrollable>();
    engine::Resources::RegisterTemplate("Bench/Row", [](engine::GameObject& made) {
      engine::RectTransform::Ensure(made).SetSizeDelta({300, 40});
      made.AddComponent<engine::Text>();
    });
    engine::GameObject* row = engine::Instantiate(*engine::Resources::LoadTemplate("Bench/Row"));
    row->SetActive(false);
    list->SetTemplate(*row).SetFunction([](const std::any& data, int index, engine::GameObject& r) {
      r.GetComponent<engine::Text>()->SetText(
          std::to_string(std::any_cast<const std::vector<int>&>(data)[static_cast<std::size_t>(index)]));
    });
    std::vector<int> items(kItems);
    for (int i = 0; i < kItems; ++i) items[static_cast<std::size_t>(i)] = i;
    list->UpdateData(std::move(items));
  }
  engine::ScrollRect* scroll = nullptr;
  Vantor_UIScrollable* list = nullptr;
};

void ListBuild(benchmark::State& state) {
  for (auto _ : state) {
    engine::Engine engine;
    ListScene scene;
    benchmark::DoNotOptimize(scene.list->GetContents().size());
  }
}
BENCHMARK(ListBuild)->Unit(benchmark::kMillisecond);

// One frame scrolling down one row: one row recycled and redrawn.
void ListScrollFrame(benchmark::State& state) {
  engine::Engine engine;
  ListScene scene;
  engine.Step();
  for (auto _ : state) {
    scene.scroll->SetVelocity({0, 3000});  // 50 units at 1/60 s: one row a frame
    engine.Step();
  }
  state.counters["rows_kept"] = static_cast<double>(scene.list->GetContents().size());
}
BENCHMARK(ListScrollFrame)->Unit(benchmark::kMicrosecond);

// For comparison: the same frame with the list standing still.
void ListIdleFrame(benchmark::State& state) {
  engine::Engine engine;
  ListScene scene;
  engine.Step();
  for (auto _ : state) engine.Step();
}
BENCHMARK(ListIdleFrame)->Unit(benchmark::kMicrosecond);

// ScrollToIndex(500000) over 0.5 s: the frames until the rows there show, all of them timed.
void ListJumpHalfway(benchmark::State& state) {
  engine::Engine engine;
  ListScene scene;
  engine.Step();
  double firstRow = 0;
  for (auto _ : state) {
    scene.list->ScrollToIndex(500'000, 0.5f);
    engine.RunFrames(40);
    state.PauseTiming();
    firstRow = std::stod(scene.list->GetContents().front()->GetGameObject().GetName());
    scene.list->ScrollToIndex(0, 0.5f);
    engine.RunFrames(40);
    state.ResumeTiming();
  }
  state.counters["first_row"] = firstRow;
}
BENCHMARK(ListJumpHalfway)->Unit(benchmark::kMillisecond);

}  // namespace
