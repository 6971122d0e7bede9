#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/Guard.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiSystem& UiSystem::Current() {
  return Engine::Current().Subsystem<UiSystem>();
}

UiSystem::UiSystem()
    : systems_{Engine::Current().AddSystem(
                   FramePhase::AfterInput, [this] { ProcessPointer(); }, "UI pointer"),
               Engine::Current().AddSystem(
                   FramePhase::AfterRoutines, [this] { RunImmediateGui(); }, "OnGUI")} {
  // The renderer was made before this system, so it is destroyed after it.
  Renderer::Current().SetOverlayPainter([this](UiPainter& painter) { Paint(painter); });
}

UiSystem::~UiSystem() {
  Renderer::Current().SetOverlayPainter(nullptr);
  for (const int system : systems_) Engine::Current().RemoveSystem(system);
}

void UiSystem::AddCanvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), Ref<Canvas>(&canvas)) == canvases_.end())
    canvases_.emplace_back(&canvas);
}

std::vector<Canvas*> UiSystem::RootCanvases() {
  std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
  std::vector<Canvas*> roots;
  for (const Ref<Canvas>& canvas : canvases_) {
    if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas.Get());
  }
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->SortingOrder() < b->SortingOrder();
  });
  return roots;
}

void UiSystem::Refresh() {
  for (Canvas* canvas : RootCanvases()) {
    RectTransform& root = canvas->GetRectTransform();
    root.RefreshTree();
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    root.RefreshTree();
  }
}

DrawList UiSystem::BuildDrawList() {
  Refresh();
  return DrawList::Build(RootCanvases());
}

void UiSystem::Paint(UiPainter& painter) {
  BuildDrawList().Paint(painter);
  gui_.Paint(painter);
}

void UiSystem::ProcessPointer() {
  if (!events_.IsEnabled()) return;
  events_.Process(PointerSample::Read(Engine::Current().GetInput()), BuildDrawList());
}

void UiSystem::RunImmediateGui() {
  Engine& engine = Engine::Current();
  gui_.BeginFrame(PointerSample::Read(engine.GetInput()),
                  static_cast<float>(engine.Info().screenHeight));
  engine.GetWorld().ForEachActiveBehaviour([](Behaviour& behaviour) {
    auto* gui = dynamic_cast<ImmediateGui*>(&behaviour);
    if (!gui) return;
    Guard([&] { return behaviour.GetName() + ".OnGUI"; }, [&] { gui->OnGUI(); });
  });
  gui_.EndFrame();
}

}  // namespace engine
