// Cost of drawing one 540 by 960 frame: a scene of 100 sprites and shapes under a full UI, drawn
// on the GPU (gl) and on cairo (the reference) side by side. A frame is timed until its pixels are
// drawn, not read back: only screenshots read them.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiPainter.h"

namespace {

using namespace engine;

// The corners run bottom-left, top-left, top-right, bottom-right, with y growing upwards: Box(10,
// 20, 96, 40) ends at (106, 60).
ScreenQuad Box(float left, float bottom, float width, float height) {
  return {Vector2{left, bottom}, Vector2{left, bottom + height},
          Vector2{left + width, bottom + height}, Vector2{left + width, bottom}};
}

void BuildScene(int sprites) {
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform().SetPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>()->SetOrthographic(true);
  const auto art =
      Sprite::Create(Texture2D::Solid(64, 64, {0.9f, 0.6f, 0.2f, 1}, "Fruit"), {0, 0, 64, 64});
  for (int i = 0; i < sprites; ++i) {
    auto* renderer = GameObject::Create("Piece")->AddComponent<SpriteRenderer>();
    // Ten pieces to a row: i % 10 picks the column and i / 10 the row. Piece 99 lands at x = -2.5
    // + 9 * 0.55 = 2.45 and y = -4.5 + 9 * 0.9 = 3.6.
    renderer->GetTransform().SetPosition({-2.5f + (i % 10) * 0.55f, -4.5f + (i / 10) * 0.9f, 0});
    renderer->GetTransform().SetEulerAngles({0, 0, i * 7.0f});
    renderer->SetSortingOrder(i % 3);
    // Of every four pieces two show the shared sprite, one a circle (i = 2) and one a polygon (i =
    // 4), so a frame mixes textured and shaped drawing.
    if (i % 2)
      renderer->SetSprite(art);
    else
      renderer->SetShape(i % 4 ? SpriteShape::Circle : SpriteShape::Polygon, 6);
    renderer->SetColor(Color::HSVToRGB(i / 100.0f, 0.6f, 0.9f));
  }
}

// 50 panels and bars, 20 icons and 30 labels, as a busy game screen has.
void PaintFullUi(UiPainter& painter, const Sprite& icon) {
  // Five columns by ten rows. The last panel starts at (426, 830) and ends at (522, 870), still
  // inside the 540 by 960 frame.
  for (int i = 0; i < 50; ++i)
    painter.FillQuad(Box(10 + (i % 5) * 104, 20 + (i / 5) * 90, 96, 40), {0, 0, 0, 0.35f});
  for (int i = 0; i < 20; ++i)
    painter.DrawSprite(Box(20 + (i % 10) * 50, 880 - (i / 10) * 60, 40, 40), &icon, Color::White());
  TextStyle style;
  style.fontSize = 24;
  style.color = Color::White();
  for (int i = 0; i < 30; ++i) {
    // The remainder keeps the cast within 0 to 8, so the labels take turns through nine
    // alignments.
    style.alignment = static_cast<TextAnchor>(i % 9);
    style.fontStyle = i % 4 ? FontStyle::Normal : FontStyle::Bold;
    // The number differs for each label, from "Score 0" to "Score 3973", so no two labels share a
    // text.
    painter.DrawText(Box(10 + (i % 3) * 176, 60 + (i / 3) * 80, 170, 60),
                     "Score " + std::to_string(i * 137), style);
  }
}

struct FrameKind {
  const char* name;
  int sprites;
  bool withUi;
};

void Frame(benchmark::State& state, FrameKind kind, bool gpu) {
  Engine engine;
  Renderer& renderer = Renderer::Current();
  renderer.SetGpuFrames(gpu);
  renderer.SetRenderEveryFrame(true);
  BuildScene(kind.sprites);
  const auto icon =
      Sprite::Create(Texture2D::Solid(128, 128, Color::Red(), "Icon"), {0, 0, 128, 128});
  // The painter holds kind and icon by reference. Both are locals of this function and outlive the
  // timed loop in which frames are painted.
  if (kind.withUi)
    renderer.SetOverlayPainter([&](UiPainter& painter) { PaintFullUi(painter, *icon); });
  for (auto _ : state) {
    engine.Step();
    renderer.FinishFrame();
  }
  // Taken from the renderer after the run, since the gpu argument is only what was asked for.
  state.counters["gpu"] = renderer.DrewOnGpu();
}

// Initialising this constant registers the benchmarks before main runs: four kinds on two back
// ends make eight, from "FullFrame/gl" to "EmptyFrame/cairo".
const bool registered = [] {
  for (const FrameKind kind : {FrameKind{"FullFrame", 100, true}, FrameKind{"SceneOnly", 100, false},
                               FrameKind{"UiOnly", 0, true}, FrameKind{"EmptyFrame", 0, false}}) {
    for (const bool gpu : {true, false}) {
      const std::string name = std::string(kind.name) + (gpu ? "/gl" : "/cairo");
      benchmark::RegisterBenchmark(name.c_str(), Frame, kind, gpu)->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
