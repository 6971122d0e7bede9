#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "app/Games/Jelly/JCollision.h"
#include "app/Games/Jelly/JGameManager.h"
#include "app/Games/Jelly/JPlayerScale.h"
#include "app/Games/Jelly/JScoreManager.h"
#include "app/Games/Jelly/JSkinManager.h"
#include "app/Games/Jelly/JSpawner.h"
#include "app/Games/Jelly/JellyScene.h"
#include "app/Games/Jelly/JellyTemplates.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"

namespace jelly_testing {

namespace Keys = Shell::Keys::Jelly;

// Runs a check after every frame's physics and updates, while its scene lives: a way to see
// what a screen showed in the frame it handed over.
class Watch : public engine::Behaviour {
 public:
  explicit Watch(std::function<void()> look) : look_(std::move(look)) {}
  void LateUpdate() override { look_(); }

 private:
  std::function<void()> look_;
};

// The jelly scene on a fresh engine, under its key, with an empty hand-back scene to end in.
// Tests set the store up, then Enter().
class JellyTest : public testing_support::EngineTest {
 protected:
  void Enter() {
    engine::Random::InitState(11);
    Engine().Scenes().AddBuildScene(std::string(Shell::Scenes::kHandBack), [](engine::Scene&) {});
    const std::string key(Games::Jelly::JellyScene::kKey);
    Engine().Scenes().AddAddressableScene(key, key, Games::Jelly::JellyScene::Builder());
    engine::Addressables::LoadSceneAsync(key);
    Frames(3);  // loaded, built, started, and the chosen skin put in
  }

  static std::string ActiveScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->GetName() : "";
  }
  bool RunUntilHandBack(double seconds) {
    return Engine().RunUntil([] { return ActiveScene() == Shell::Scenes::kHandBack; }, seconds);
  }

  static Games::Jelly::JGameManager& Game() {
    return *engine::FindObjectOfType<Games::Jelly::JGameManager>();
  }
  static Games::Jelly::JScoreManager& Score() {
    return *engine::FindObjectOfType<Games::Jelly::JScoreManager>();
  }
  static Games::Jelly::JSpawner& Spawner() {
    return *engine::FindObjectOfType<Games::Jelly::JSpawner>();
  }
  static engine::GameObject& Jelly() { return *engine::GameObject::FindWithTag("Player"); }
  static Games::Jelly::JPlayerScale& Shape() {
    return *Jelly().GetComponent<Games::Jelly::JPlayerScale>();
  }
  static engine::Vector3 Scale() { return Jelly().GetTransform().LocalScale(); }

  // A control of the screen, by its path under the canvas.
  static engine::GameObject& Ui(const std::string& path) {
    return engine::GameObject::Find("Canvas")->GetTransform().Find(path)->GetGameObject();
  }
  static void Click(const std::string& path) {
    Ui(path).GetComponent<engine::Button>()->onClick.Invoke();
  }
  static std::string TextOf(const std::string& path) {
    return Ui(path).GetComponent<engine::Text>()->GetText();
  }

  // Starts the game with nothing coming, so that a test sends exactly what it means to.
  void StartWithoutSpawns() {
    Spawner().obstacles.clear();
    Spawner().tokens.clear();
    Click("Start Panel/Start Button");
    Frames(1);
  }
  // A template of the game sent off this far ahead of the jelly.
  static engine::GameObject& Send(std::string_view path, float distance) {
    return *engine::Instantiate(*engine::Resources::LoadTemplate(path), {0, 0, distance},
                                engine::Quaternion::Identity());
  }
  static void Watching(std::function<void()> look) {
    engine::GameObject::Create("Watch")->AddComponent<Watch>(std::move(look));
  }
};

inline constexpr std::string_view kWide = "Jelly/Obstacles/Wide";
inline constexpr std::string_view kSquare = "Jelly/Obstacles/Square";
inline constexpr std::string_view kTall = "Jelly/Obstacles/Tall";
inline constexpr std::string_view kToken = "Jelly/Tokens/Coin";

}  // namespace jelly_testing
