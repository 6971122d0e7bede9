#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/Support/UIHelperScripts/Vantor_UIPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace ui_testing {

using Support::UIHelperScripts::Vantor_UIPanel;

// A headless engine with a root canvas to put panels on.
class UiTest : public testing_support::EngineTest {
 protected:
  // Longer than any fade of 0.2 s, counting the frame a tween waits before it moves.
  static constexpr int kFadeFrames = 16;

  // Made as a scene would make it: the setup runs before the panel wakes.
  template <typename Panel = Vantor_UIPanel>
  Panel& AddPanel(engine::GameObject& parent, const std::string& name,
                  const std::type_identity_t<std::function<void(Panel&)>>& setup = {}) {
    engine::World& world = engine::World::Current();
    world.BeginBuild(nullptr);
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform().SetParent(&parent.GetTransform(), false);
    engine::RectTransform::Ensure(*object).SetSizeDelta({200, 100});
    auto* panel = object->AddComponent<Panel>();
    if (setup) setup(*panel);
    world.EndBuild();
    return *panel;
  }

  // Objects made in one build wake together once it ends, as a scene's objects do.
  static void InOneBuild(const std::function<void()>& make) {
    engine::World::Current().BeginBuild(nullptr);
    make();
    engine::World::Current().EndBuild();
  }

  engine::GameObject& Canvas() {
    if (!canvas_) {
      canvas_ = engine::GameObject::Create("Canvas");
      engine::RectTransform::Ensure(*canvas_);
      canvas_->AddComponent<engine::Canvas>();
    }
    return *canvas_;
  }

  // Every callback and event of the panel, in the order they are raised.
  void Record(Vantor_UIPanel& panel) {
    auto note = [this, name = panel.GetName()](const char* what) {
      return [this, name, what] { journal.push_back(name + "." + what); };
    };
    panel.CallBackOnReadyToActivate = note("CallBackOnReadyToActivate");
    panel.CallBackOnActivate = note("CallBackOnActivate");
    panel.CallBackOnReadyToDeactivate = note("CallBackOnReadyToDeactivate");
    panel.CallBackOnDeactivate = note("CallBackOnDeactivate");
    panel.OnReadyToActivate.Add(note("OnReadyToActivate"));
    panel.OnActivate.Add(note("OnActivate"));
    panel.OnReadyToDeactivate.Add(note("OnReadyToDeactivate"));
    panel.OnDeactivate.Add(note("OnDeactivate"));
  }

  static float Alpha(Vantor_UIPanel& panel) { return panel.GetCanvasGroup().Alpha(); }
  static bool TakesInput(Vantor_UIPanel& panel) {
    const engine::CanvasGroup& group = panel.GetCanvasGroup();
    return group.Interactable() && group.BlocksRaycasts() && panel.IsPanelActive;
  }
  // Fully shown: opaque, taking input and on screen.
  static bool Shown(Vantor_UIPanel& panel) {
    return Alpha(panel) == 1 && TakesInput(panel) && panel.IsVisible;
  }
  static bool Hidden(Vantor_UIPanel& panel) {
    return Alpha(panel) == 0 && !TakesInput(panel) && !panel.IsVisible;
  }

 private:
  engine::GameObject* canvas_ = nullptr;
};

}  // namespace ui_testing
