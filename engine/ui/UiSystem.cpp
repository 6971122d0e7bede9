/*
 * Ties layout, pointer input and painting to one revision counter, so that unchanged canvases are
 * neither laid out nor listed again. Refresh and CurrentDrawList each remember the revision they
 * last worked at, and both pointer handling and painting go through them. Immediate-mode GUI takes
 * its own path: it is gathered between BeginFrame and EndFrame and painted after the canvases.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/Guard.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/UiRevision.h"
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
  // The overlay painter and both frame systems capture this object, so they are unhooked before it
  // goes.
  Renderer::Current().SetOverlayPainter(nullptr);
  for (const int system : systems_) Engine::Current().RemoveSystem(system);
}

void UiSystem::AddCanvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), Ref<Canvas>(&canvas)) != canvases_.end())
    return;
  canvases_.emplace_back(&canvas);
  UiRevision::BumpStructure();
}

std::vector<Canvas*> UiSystem::RootCanvases() {
  // References that have gone empty are dropped first, so the loop below can dereference each one.
  std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
  std::vector<Canvas*> roots;
  for (const Ref<Canvas>& canvas : canvases_) {
    if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas.Get());
  }
  // Being stable, the sort keeps canvases of equal order as they were added: A, B and C with
  // orders 1, 0 and 1 come out as B, A, C.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->SortingOrder() < b->SortingOrder();
  });
  return roots;
}

void UiSystem::Refresh() {
  // Taken before: a pass that changes something runs once more, until one changes nothing.
  if (refreshedAt_ == UiRevision::Current()) return;
  refreshedAt_ = UiRevision::Current();
  for (Canvas* canvas : RootCanvases()) {
    RectTransform& root = canvas->GetRectTransform();
    root.RefreshTree();
    // A layout that changed nothing leaves every rectangle in step already.
    const std::uint64_t laidOutFrom = UiRevision::Current();
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    if (UiRevision::Current() != laidOutFrom) root.RefreshTree();
  }
}

const DrawList& UiSystem::CurrentDrawList() {
  // Must come before the check, as layout can move the revision and the list has to hold the
  // rectangles it leaves.
  Refresh();
  if (listedAt_ != UiRevision::Current()) {
    drawList_ = DrawList::Build(RootCanvases());
    listedAt_ = UiRevision::Current();
  }
  return drawList_;
}

void UiSystem::Paint(UiPainter& painter) {
  CurrentDrawList().Paint(painter);
  gui_.Paint(painter);
}

void UiSystem::ProcessPointer() {
  if (!events_.IsEnabled()) return;
  Refresh();
  const PointerSample pointer = PointerSample::Read(Engine::Current().GetInput());
  // A pointer that is neither pressed, held nor released is only followed, without a draw list.
  if (pointer.down || pointer.held || pointer.up)
    events_.Process(pointer, CurrentDrawList());
  else
    events_.Follow(pointer);
}

void UiSystem::RunImmediateGui() {
  Engine& engine = Engine::Current();
  gui_.BeginFrame(PointerSample::Read(engine.GetInput()),
                  static_cast<float>(engine.Info().screenHeight));
  // A copy, as OnGUI may make or destroy others; one destroyed meanwhile is no longer listed.
  for (ImmediateGui* gui : std::vector(ImmediateGui::All())) {
    if (std::find(ImmediateGui::All().begin(), ImmediateGui::All().end(), gui) ==
        ImmediateGui::All().end())
      continue;
    // The cast gives null for an object that is not a Behaviour; such an object is skipped, as is
    // an inactive one.
    auto* behaviour = dynamic_cast<Behaviour*>(gui);
    if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
    // The label is passed as a function, so the name is put together only if Guard calls it.
    Guard([&] { return behaviour->GetName() + ".OnGUI"; }, [&] { gui->OnGUI(); });
  }
  gui_.EndFrame();
}

}  // namespace engine
