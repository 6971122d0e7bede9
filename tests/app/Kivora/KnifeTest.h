#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Kivora/Gameplay/KV_Fruit.h"
#include "app/Kivora/Gameplay/KV_FruitHolder.h"
#include "app/Kivora/Gameplay/KV_Knife.h"
#include "app/Kivora/Gameplay/KV_LevelManager.h"
#include "app/Kivora/Gameplay/KV_PlayerControls.h"
#include "app/Kivora/Managers/KV_GameManager.h"
#include "app/Kivora/Scene/KnifeScene.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "app/Support/Utils/AppResources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace knife_testing {

using Kivora::GameData::KV_GameOverCondition;
using Kivora::Gameplay::KV_Fruit;
using Kivora::Gameplay::KV_FruitHolder;
using Kivora::Gameplay::KV_Knife;
using Kivora::Gameplay::KV_LevelManager;
using Kivora::Gameplay::KV_PlayerControls;
using Kivora::Managers::KV_GameManager;

// The knife scene on a fresh engine, under its key, with an empty hand-back scene to end in
// that counts how often it was entered. The session configuration is the shipped one unless
// the test gives its own.
class KnifeTest : public testing_support::EngineTest {
 protected:
  void Enter(std::optional<std::string> configuration = std::nullopt, std::uint32_t seed = 7) {
    if (configuration)
      UseConfiguration(*configuration);
    else
      engine::Resources::AddBuiltInFiles(AppResources());
    engine::Random::InitState(seed);
    handBacks = 0;
    Engine().Scenes().AddBuildScene(std::string(Shell::Scenes::kHandBack),
                                    [this](engine::Scene&) { ++handBacks; });
    const std::string key(Kivora::KnifeScene::kKey);
    Engine().Scenes().AddAddressableScene(key, key, Kivora::KnifeScene::Builder());
    engine::Addressables::LoadSceneAsync(key);
    Frames(3);  // loaded, built and started
  }
  // The built-in resources are the process's: each test installs the configuration it plays.
  static void UseConfiguration(const std::string& json) {
    static std::deque<std::string> texts;  // embedded files point into these
    const std::string& text = texts.emplace_back(json);
    static std::vector<engine::EmbeddedFile> files;
    files.assign(1, {"Configurations/session_config.json",
                     {reinterpret_cast<const unsigned char*>(text.data()), text.size()}});
    engine::Resources::AddBuiltInFiles(files);
  }

  // A configuration with ScoreValue 10 and JuiceScore 50; levels is the JSON of LevelData.
  static std::string Config(const std::string& levels, int lives = 3, bool timed = false,
                            int maxTime = 60, int timeBonus = 5) {
    return "{\"SessionId\": \"test-\", \"Lives\": " + std::to_string(lives) +
           ", \"ScoreValue\": 10, \"JuiceScore\": 50, \"IsTimedGameplay\": " +
           (timed ? "true" : "false") + ", \"MaxTime\": " + std::to_string(maxTime) +
           ", \"TimeBonus\": " + std::to_string(timeBonus) + ", \"LevelData\": " + levels + "}";
  }
  // A holder standing still: a straight throw meets the Circle's fruits at the bottom and the
  // top, and passes between the Rectangle's.
  static std::string StillSet(const std::string& shape) {
    return "{\"Rotation\": [0], \"Duration\": 1, \"RotationStyle\": \"Linear\", \"Shape\": \"" +
           shape + "\"}";
  }

  static std::string ActiveScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->GetName() : "";
  }
  static KV_GameManager& Manager() { return *KV_GameManager::Instance(); }
  static KV_PlayerControls& Controls() {
    return *engine::FindObjectOfType<KV_PlayerControls>();
  }
  static KV_LevelManager& Level() { return *engine::FindObjectOfType<KV_LevelManager>(); }
  static std::vector<KV_Fruit*> ShownFruits() {
    std::vector<KV_Fruit*> shown;
    for (KV_Fruit* fruit : engine::FindObjectsOfType<KV_Fruit>())
      if (fruit->IsCuttable()) shown.push_back(fruit);
    return shown;
  }
  engine::InputState& Input() { return Engine().GetInput(); }

  // Runs until the first knife is ready.
  void RunToFirstKnife() {
    ASSERT_TRUE(Engine().RunUntil([] { return Controls().IsKnifeReady(); }, 3));
  }
  void TapAt(float heightShare) {
    const engine::Vector2 at{270, 960 * heightShare};
    Input().PointerDown(at);
    Input().PointerUp(at);
  }
  bool RunUntilHandBack(double seconds) {
    return Engine().RunUntil([] { return ActiveScene() == Shell::Scenes::kHandBack; }, seconds);
  }
  static bool Logged(const std::string& text) {
    for (const auto& line : engine::Log::Lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }

  // Throws the readied knife with a tap at mid-height and runs until it is back in the pool.
  void Throw() {
    const engine::Ref<KV_Knife> knife = Controls().CurrentKnife();
    TapAt(0.5f);
    Frames(2);
    Engine().RunUntil([&] { return ActiveScene() != Kivora::KnifeScene::kKey || knife->IsFree; },
                      2);
  }
  // Cuts every fruit of the set with knives of the given names, in turn, and lets each exit.
  static void CutTheSet(const std::vector<std::string>& knives = {"Knife 1"}) {
    std::size_t next = 0;
    for (KV_Fruit* fruit : ShownFruits()) {
      const std::string& knife = knives[next++ % knives.size()];
      Manager().AddScore({0, 0}, knife);
      fruit->Split();
      Manager().KnifeOutOfBounds(knife);
    }
  }

  int handBacks = 0;
};

}  // namespace knife_testing
