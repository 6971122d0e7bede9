#pragma once

#include <gmock/gmock.h>

#include <string>

#include "app/Games/Wave/WaveGameController.h"
#include "app/Games/Wave/WaveObstacleController.h"
#include "app/Games/Wave/WavePlayerController.h"
#include "app/Games/Wave/WaveScene.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/core/Random.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace wave_testing {

// The wave scene on a fresh engine, under its key, with an empty hand-back scene to end in.
// Tests set the store up, then Enter().
class WaveTest : public testing_support::EngineTest {
 protected:
  // Registers the scenes on the current engine and enters the game.
  void Enter() {
    engine::Random::InitState(7);
    Engine().Scenes().AddBuildScene(std::string(Shell::Scenes::kHandBack), [](engine::Scene&) {});
    const std::string key(Games::Wave::WaveScene::kKey);
    Engine().Scenes().AddAddressableScene(key, key, Games::Wave::WaveScene::Builder());
    engine::Addressables::LoadSceneAsync(key);
    Frames(3);  // loaded, built and started
  }

  static std::string ActiveScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->GetName() : "";
  }
  static engine::GameObject& Player() { return *engine::GameObject::Find("Player"); }
  static Games::Wave::WavePlayerController& PlayerController() {
    return *Player().GetComponent<Games::Wave::WavePlayerController>();
  }
  static Games::Wave::WaveGameController& Controller() {
    return *engine::FindObjectOfType<Games::Wave::WaveGameController>();
  }
  static Games::Wave::WaveObstacleController& Spawner() {
    return *engine::FindObjectOfType<Games::Wave::WaveObstacleController>();
  }
  // A tagged trigger right where the ball is, as an obstacle or point would be met in play.
  static engine::GameObject& PlaceAtPlayer(const std::string& tag) {
    engine::GameObject* object = engine::GameObject::Create("Probe " + tag);
    object->SetTag(tag);
    object->GetTransform().SetPosition(Player().GetTransform().Position());
    auto* collider = object->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(0.3f);
    collider->SetIsTrigger(true);
    return *object;
  }
  // Runs until the game has handed over to scene "2", for at most the given game seconds.
  bool RunUntilHandBack(double seconds) {
    return Engine().RunUntil([] { return ActiveScene() == Shell::Scenes::kHandBack; }, seconds);
  }
};

}  // namespace wave_testing
