#pragma once

#include <gmock/gmock.h>

#include <string>

#include "app/Games/Flappy/FlappyScene.h"
#include "app/Games/Flappy/FlappyScript.h"
#include "app/Games/Flappy/GameStateManager.h"
#include "app/Games/Flappy/ScoreManagerScript.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace flappy_testing {

using Games::Flappy::GameStateBR;
using Games::Flappy::GameStateManager;
using Games::Flappy::ScoreManagerScript;

// The flappy scene on a fresh engine, under its key, with an empty hand-back scene to end in.
// Tests set the store up, then Enter().
class FlappyTest : public testing_support::EngineTest {
 protected:
  void Enter(std::uint32_t seed = 7) {
    engine::Random::InitState(seed);
    Engine().Scenes().AddBuildScene(std::string(Shell::Scenes::kHandBack), [](engine::Scene&) {});
    const std::string key(Games::Flappy::FlappyScene::kKey);
    Engine().Scenes().AddAddressableScene(key, key, Games::Flappy::FlappyScene::Builder());
    engine::Addressables::LoadSceneAsync(key);
    Frames(3);  // loaded, built and started
  }

  static std::string ActiveScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->GetName() : "";
  }
  static GameStateBR State() { return GameStateManager::GameState; }
  static engine::GameObject& Bird() { return *engine::GameObject::Find("Bird"); }
  static Games::Flappy::FlappyScript& BirdScript() {
    return *Bird().GetComponent<Games::Flappy::FlappyScript>();
  }
  static engine::Rigidbody2D& Body() { return *Bird().GetComponent<engine::Rigidbody2D>(); }
  engine::InputState& Input() { return Engine().GetInput(); }

  // The first tap, a press of the mouse, seen in the next frame.
  void StartRun() {
    Input().PressMouse(0, {270, 300});
    Input().ReleaseMouse(0, {270, 300});
    Frames(1);
    ASSERT_EQ(State(), GameStateBR::Playing);
  }
  // A tagged trigger where the bird is, as a pipe or a gap would be met in play.
  static engine::GameObject& PlaceAtBird(const std::string& tag) {
    engine::GameObject* object = engine::GameObject::Create("Probe " + tag);
    object->SetTag(tag);
    object->GetTransform().SetPosition(Bird().GetTransform().Position());
    auto* collider = object->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({0.2f, 0.2f});
    collider->SetIsTrigger(true);
    return *object;
  }
  static engine::Vector2 OnScreen(engine::Vector3 world) {
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  // Runs until the game has handed over to scene "2", for at most the given game seconds.
  bool RunUntilHandBack(double seconds) {
    return Engine().RunUntil([] { return ActiveScene() == Shell::Scenes::kHandBack; }, seconds);
  }
};

}  // namespace flappy_testing
