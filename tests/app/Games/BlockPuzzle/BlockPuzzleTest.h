#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/Games/BlockPuzzle/BlockPuzzleScene.h"
#include "app/Games/BlockPuzzle/BlockShapeSpawner.h"
#include "app/Games/BlockPuzzle/GameController.h"
#include "app/Games/BlockPuzzle/GamePlay.h"
#include "app/Games/BlockPuzzle/ShapeInfo.h"
#include "app/Games/Shared/StackManager.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace blockpuzzle_testing {

// The block-puzzle scene on a fresh engine, under its key, with an empty hand-back scene to end
// in. Tests set the store up, then Enter(); the first board is up when it returns.
class BlockPuzzleTest : public testing_support::EngineTest {
 protected:
  using GamePlay = Games::BlockPuzzle::GamePlay;
  using StackManager = Games::Shared::StackManager;

  void Enter(bool helpSeen = true) {
    engine::Random::InitState(11);
    if (helpSeen) engine::Prefs::SetInt(Shell::Keys::BlockPuzzle::kIsBasicHelpShown, 1);
    Engine().Scenes().AddBuildScene(std::string(Shell::Scenes::kHandBack), [](engine::Scene&) {});
    const std::string key(Games::BlockPuzzle::BlockPuzzleScene::kKey);
    Engine().Scenes().AddAddressableScene(key, key,
                                          Games::BlockPuzzle::BlockPuzzleScene::Builder());
    engine::Addressables::LoadSceneAsync(key);
    ASSERT_TRUE(Engine().RunUntil([] { return Board() != nullptr; }, 1));
    Frames(2);  // the board and its shapes started
  }

  static std::string ActiveScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->GetName() : "";
  }
  static StackManager& Stack() { return *StackManager::Instance(); }
  static GamePlay* Board() { return engine::FindObjectOfType<GamePlay>(); }
  static engine::Vector2 CentreOf(engine::GameObject& object) {
    const auto corners = engine::RectTransform::Ensure(object).GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // Taps the active control of that name as a player would, and waits out the button gate
  // and the screens' animations.
  void Tap(const std::string& name) {
    engine::GameObject* control = engine::GameObject::Find(name);
    ASSERT_NE(control, nullptr) << name;
    Engine().GetInput().PointerDown(CentreOf(*control));
    Engine().GetInput().PointerUp(CentreOf(*control));
    Engine().RunSeconds(0.4);
  }
  void PressBack() {
    Engine().GetInput().PressKey(engine::KeyCode::Escape);
    Engine().GetInput().ReleaseKey(engine::KeyCode::Escape);
    Engine().RunSeconds(0.4);
  }
  // Carries the shape by pointer until its first block is over the cell, and lets go.
  void Drag(Games::BlockPuzzle::ShapeInfo& shape, int row, int column) {
    engine::InputState& input = Engine().GetInput();
    const engine::Vector2 press = CentreOf(shape.GetGameObject());
    input.PointerDown(press);
    Frames(1);
    const engine::Vector2 hold = CentreOf(*shape.firstBlock.block) - press;
    const engine::Vector2 release = CentreOf(Cell(row, column)) - hold;
    input.PointerMove((press + release) * 0.5f);
    Frames(1);
    input.PointerUp(release);
    Frames(2);
  }
  static engine::GameObject& Cell(int row, int column) {
    return Board()
        ->GetTransform()
        .Find("Board/Cell " + std::to_string(row) + " " + std::to_string(column))
        ->GetGameObject();
  }
  static std::vector<Games::BlockPuzzle::ShapeInfo*> Offered() {
    return Board()->blockShapeSpawner->OfferedShapes();
  }
  // Replaces the tray's shapes by these, named as in the shape catalogue, slot by slot.
  void Offer(const std::vector<std::string>& shapes) {
    auto* spawner = Board()->blockShapeSpawner.Get();
    for (std::size_t slot = 0; slot < spawner->slots.size(); ++slot) {
      engine::Transform& place = *spawner->slots[slot];
      while (place.ChildCount() > 0) engine::DestroyImmediate(&place.GetChild(0)->GetGameObject());
      if (slot >= shapes.size()) continue;
      const auto* source = engine::Resources::LoadTemplate("BlockPuzzle/Shapes/" + shapes[slot]);
      ASSERT_NE(source, nullptr) << shapes[slot];
      engine::Instantiate(*source, &place)->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    }
    Frames(1);
  }
  bool RunUntilHandBack(double seconds) {
    return Engine().RunUntil([] { return ActiveScene() == Shell::Scenes::kHandBack; }, seconds);
  }
};

}  // namespace blockpuzzle_testing
