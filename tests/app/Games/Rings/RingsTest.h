/*
 * Builds the ring scene on a test engine and gives tests direct handles on its live objects.
 * Enter() has to come first, because the accessors look their objects up in the running scene and
 * dereference the result unchecked. Place() and Offer() then set up the board and the holder by
 * creating painted rings directly, while Drag() goes through pointer input, so that the game's own
 * drop handling decides what happens. RunUntilHandBack() steps until the game has left for the
 * hand-back scene, after which tests read the score from Prefs.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Games/Rings/DotController.h"
#include "app/Games/Rings/DotManager.h"
#include "app/Games/Rings/GameManager.h"
#include "app/Games/Rings/RingController.h"
#include "app/Games/Rings/RingsScene.h"
#include "app/Games/Rings/UIManager.h"
#include "app/Games/Shared/ScoreManagerSG.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"

namespace rings_testing {

using Games::Rings::RingType;
inline constexpr RingType kBig = RingType::BIG_RING;
inline constexpr RingType kNormal = RingType::NORMAL_RING;
inline constexpr RingType kSmall = RingType::SMALL_RING;

// A ring by size and palette index.
struct Ring {
  RingType type;
  int color;
};

// The ring scene on a fresh engine, under its key, with an empty hand-back scene to end in.
// Enter() returns once the first piece rests in the holder.
class RingsTest : public testing_support::EngineTest {
 protected:
  void Enter() {
    // Seeded before the scene loads, so that the first deal already draws from the fixed sequence
    // and a test repeats.
    engine::Random::InitState(7);
    // A static keeps its value when a test restarts the engine, so it is set again on every entry.
    Games::Rings::UIManager::firstLoad = true;
    Engine().Scenes().AddBuildScene(std::string(Shell::Scenes::kHandBack), [](engine::Scene&) {});
    const std::string key(Games::Rings::RingsScene::kKey);
    Engine().Scenes().AddAddressableScene(key, key, Games::Rings::RingsScene::Builder());
    engine::Addressables::LoadSceneAsync(key);
    Engine().RunSeconds(0.6);
  }

  static std::string ActiveScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    // With no active scene the name is empty, so loops that compare it simply see a mismatch.
    return scene ? scene->GetName() : "";
  }
  static Games::Rings::GameManager& Game() {
    return *engine::FindObjectOfType<Games::Rings::GameManager>();
  }
  static Games::Rings::DotManager& Board() {
    return *engine::FindObjectOfType<Games::Rings::DotManager>();
  }
  static Games::Rings::UIManager& Ui() {
    return *engine::FindObjectOfType<Games::Rings::UIManager>(true);
  }
  static Games::Rings::DotController& Dot(int index) { return *Board().Dot(index); }
  // Drops z, so positions compare in the plane of the board.
  static engine::Vector2 At(int dot) { return engine::Vector2(Dot(dot).GetTransform().Position()); }
  static int Score() { return Games::Shared::ScoreManagerSG::Instance()->Score; }
  static int Coins() { return engine::Prefs::GetInt(Shell::Keys::BlockPuzzle::kCoins); }
  static engine::Transform& Holder() { return Game().randomPoint->GetTransform(); }

  // Puts rings on a dot as finished drops would have left them.
  static void Place(int dot, const std::vector<Ring>& rings) {
    for (const Ring& ring : rings) Made(ring, Dot(dot).GetTransform());
    // Called after the loop, so the dot checks itself with the whole set of rings already parented
    // to it.
    Dot(dot).CheckRing();
  }
  // Replaces the piece in the holder.
  static void Offer(const std::vector<Ring>& rings) {
    // Copied first, since destroying a ring changes the holder's children during the loop below.
    const std::vector<engine::Transform*> held = Holder().Children();
    for (engine::Transform* ring : held) engine::DestroyImmediate(&ring->GetGameObject());
    for (const Ring& ring : rings) Made(ring, Holder());
  }
  // Hands out Refs, not raw pointers, so a test can still ask later whether a ring has been
  // destroyed.
  static std::vector<engine::Ref<Games::Rings::RingController>> Held() {
    std::vector<engine::Ref<Games::Rings::RingController>> held;
    for (auto* ring : Game().randomPoint->GetComponentsInChildren<Games::Rings::RingController>()) {
      held.emplace_back(ring);
    }
    return held;
  }
  static int RingsOnBoard() {
    int count = 0;
    // The nine dots have indices 0 to 8; rings in the holder are not counted.
    for (int i = 0; i < 9; ++i) count += static_cast<int>(Dot(i).Rings().size());
    return count;
  }

  // Presses at one world point, drags through input and lets go at another.
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    engine::InputState& input = Engine().GetInput();
    input.PointerDown(Screen(from));
    Frames(1);
    for (int step = 1; step <= 3; ++step) {
      input.PointerMove(Screen(from + (to - from) * (static_cast<float>(step) / 3)));
      Frames(1);
    }
    input.PointerUp(Screen(to));
    Frames(1);
  }
  // Presses at the holder's resting place, not where it is now, so the piece should have settled
  // before the call.
  void DragHolderTo(engine::Vector2 to) { Drag(Game().firstRandomPointPosition, to); }

  static void Click(const engine::GameObject& canvas, const std::string& button) {
    canvas.GetTransform()
        .Find(button)
        ->GetGameObject()
        .GetComponent<engine::Button>()
        ->onClick.Invoke();
  }
  // False means the time ran out with the game still going.
  bool RunUntilHandBack(double seconds) {
    return Engine().RunUntil([] { return ActiveScene() == Shell::Scenes::kHandBack; }, seconds);
  }

 private:
  // Input works in screen coordinates while tests think in world ones; the point is projected from
  // z 0.
  static engine::Vector2 Screen(engine::Vector2 world) {
    const engine::Vector3 screen =
        engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
    return {screen.x, screen.y};
  }
  static void Made(const Ring& ring, engine::Transform& parent) {
    const Games::Rings::GameManager& game = Game();
    // Uses the game's own templates, so a ring made here is built like a dealt one.
    const engine::ObjectTemplate* source = ring.type == kBig      ? game.bigRing
                                           : ring.type == kNormal ? game.normalRing
                                                                  : game.smallRing;
    engine::GameObject* made = engine::Instantiate(*source, &parent);
    // The index and the palette entry have to agree, as the ring is given both. The index must lie
    // within ringColors, for the lookup does not check it.
    made->GetComponent<Games::Rings::RingController>()->Paint(ring.color,
                                                              game.ringColors[ring.color]);
  }
};

}  // namespace rings_testing
