#pragma once

#include <string>

#include "app/Support/UIHelperScripts/OverlayTemplates.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/app/Support/UIHelperScripts/UiFixture.h"

namespace ui_testing {

// The overlays' templates registered and three scenes to move between: "Splash" (build index
// 0), "Menu" (1, loaded at the start) and "Game" (2). Each build of "Game" is counted.
class OverlayTest : public UiTest {
 protected:
  void SetUp() override {
    Support::UIHelperScripts::OverlayTemplates::Register();
    for (const char* name : {"Splash", "Menu", "Game"}) {
      Engine().Scenes().AddBuildScene(name, [this, name](engine::Scene&) {
        if (std::string(name) == "Game") ++gameBuilds;
        engine::GameObject::Create(std::string(name) + " content");
      });
    }
    Load("Menu");
  }
  void Load(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    Frames(1);
  }
  static std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->GetName(); }

  int gameBuilds = 0;
};

}  // namespace ui_testing
