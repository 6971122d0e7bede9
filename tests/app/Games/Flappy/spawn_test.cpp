// Pipe pairs come only while the bird plays, at random heights and intervals, and go as a whole
// once they have scrolled out of view.
#include <map>

#include "app/Games/Flappy/SpawnerScript.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "tests/app/Games/Flappy/FlappyTest.h"

using namespace flappy_testing;
using Games::Flappy::SpawnerScript;

class FlappySpawnTest : public FlappyTest {
 protected:
  FlappySpawnTest() { Enter(); }

  static SpawnerScript& Spawner() { return *engine::FindObjectOfType<SpawnerScript>(); }
  // The bird flies on untouchable and level, so that the test alone decides its state.
  void StartUntouchableRun() {
    StartRun();
    Body().SetGravityScale(0);
    Body().SetVelocity({0, 0});
    Bird().GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
  }
  static std::vector<engine::GameObject*> Pairs() {
    std::vector<engine::GameObject*> pairs;
    for (engine::GameObject* gap : engine::GameObject::FindGameObjectsWithTag("Pipeblank")) {
      pairs.push_back(&gap->GetTransform().GetParent()->GetGameObject());
    }
    return pairs;
  }
};

TEST_F(FlappySpawnTest, SpawnsOnlyWhilePlayingAndKeepsReschedulingInEveryState) {
  Engine().RunSeconds(5);
  EXPECT_TRUE(Pairs().empty());
  EXPECT_TRUE(Spawner().IsInvoking());

  StartUntouchableRun();
  std::map<const engine::GameObject*, float> heights;  // above the spawner, when first seen
  for (int frame = 0; frame < 60 * 15; ++frame) {
    Frames(1);
    for (engine::GameObject* pair : Pairs()) {
      if (heights.contains(pair)) continue;
      const engine::Vector3 at = pair->GetTransform().Position();
      heights[pair] = at.y - Spawner().GetTransform().Position().y;
      EXPECT_NEAR(at.x, Spawner().GetTransform().Position().x, 0.05);
      EXPECT_EQ(pair->GetTransform().EulerAngles(), engine::Vector3(0, 0, 0));
    }
  }
  // 2.4 to 3 s apart: five to seven in fifteen seconds.
  EXPECT_GE(heights.size(), 5u);
  EXPECT_LE(heights.size(), 7u);
  for (const auto& [pair, height] : heights) {
    EXPECT_GE(height, SpawnerScript::kLowest);
    EXPECT_LE(height, SpawnerScript::kHighest);
  }

  GameStateManager::GameState = GameStateBR::Dead;
  const std::size_t before = Pairs().size();
  Engine().RunSeconds(5);
  EXPECT_LE(Pairs().size(), before);
  EXPECT_TRUE(Spawner().IsInvoking());
}

TEST_F(FlappySpawnTest, APairGoesWholeOnlyOnceOutOfView) {
  StartUntouchableRun();
  const engine::Camera& camera = *engine::Camera::Main();
  const float halfView = camera.OrthographicSize() * camera.Aspect();
  struct Tracked {
    engine::Ref<engine::GameObject> pair;
    std::vector<engine::Ref<engine::Transform>> parts;
    float lastSeenFromCamera = 0;
    bool gone = false;
  };
  std::vector<Tracked> tracked;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    Frames(1);
    for (engine::GameObject* pair : Pairs()) {
      const auto known = std::find_if(tracked.begin(), tracked.end(),
                                      [&](const Tracked& t) { return t.pair.Get() == pair; });
      Tracked& entry = known != tracked.end() ? *known : tracked.emplace_back(Tracked{pair});
      if (entry.parts.empty()) {
        for (engine::Transform* part : pair->GetTransform().Children()) entry.parts.push_back(part);
      }
      entry.lastSeenFromCamera =
          pair->GetTransform().Position().x - camera.GetTransform().Position().x;
    }
    for (Tracked& entry : tracked) {
      if (entry.gone) continue;
      const auto alive = [](const auto& part) { return bool(part); };
      // A pair goes as a whole.
      if (entry.pair) {
        EXPECT_TRUE(std::all_of(entry.parts.begin(), entry.parts.end(), alive));
        continue;
      }
      entry.gone = true;
      EXPECT_TRUE(std::none_of(entry.parts.begin(), entry.parts.end(), alive));
      // Its right edge, half a pipe from its centre, had left the view.
      EXPECT_LT(entry.lastSeenFromCamera + 0.39f, -halfView);
    }
  }
  EXPECT_GE(std::count_if(tracked.begin(), tracked.end(), [](const Tracked& t) { return t.gone; }),
            3);
}
