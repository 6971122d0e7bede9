// The level builder's bands and heights, the drag with its fling, the colour schemes, and how a
// turning piece pushes the ball.
#include <algorithm>

#include "app/Games/Helix/HelixTemplates.h"
#include "app/Games/Helix/colorSchemen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "tests/app/Games/Helix/HelixTest.h"

using namespace helix_testing;
using engine::Prefs;

class HelixTowerTest : public HelixTest {
 protected:
  // A tower of its own, built from the game's layers with small count lists.
  Base& BuildTower(int level, Games::Helix::GameType variant) {
    Prefs::SetInt(Keys::kCurrentLevel, level);
    Ball().gameId = variant;
    engine::Resources::RegisterTemplate("Test/Tower", [](engine::GameObject& root) {
      auto* tower = root.AddComponent<Base>();
      const auto models = Games::Helix::HelixTemplates::LayerModels();
      tower->beginModels = models.begin;
      tower->easyModels = models.easy;
      tower->midModels = models.mid;
      tower->hardModels = models.hard;
      tower->finish = models.finish;
      tower->beginCountConfig = std::vector<int>(1000, 10);
      tower->easyCountConfig = std::vector<int>(1000, 4);
      tower->midCountConfig = std::vector<int>(1000, 3);
      tower->hardCountConfig = std::vector<int>(1000, 2);
      tower->mainBranch = engine::GameObject::Create("Test Column");
    });
    return *engine::Instantiate(*engine::Resources::LoadTemplate("Test/Tower"))
                ->GetComponent<Base>();
  }
};

TEST_F(HelixTowerTest, BuildsTheBandsOfTheLevelDownToTheFinish) {
  struct Case {
    int storedLevel;
    Games::Helix::GameType variant;
    int builtLevel, layers;
    float finishY;
  };
  const Case cases[] = {
      {0, Games::Helix::GAME_NORMAL, 0, 10, -150},
      {0, Games::Helix::GAME_SHORT, 0, 3, -45},
      {3, Games::Helix::GAME_NORMAL, 3, 14, -210},
      {5, Games::Helix::GAME_NORMAL, 5, 17, -262.5f},  // no hard band before level 6
      {6, Games::Helix::GAME_NORMAL, 6, 19, -298.5f},
      {1000, Games::Helix::GAME_NORMAL, 1, 10, -150},
  };
  Enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedLevel);
    Base& tower = BuildTower(c.storedLevel, c.variant);
    EXPECT_EQ(Base::currentLevel(), c.builtLevel);
    EXPECT_EQ(tower.allPlatformNum, c.layers);
    ASSERT_EQ(tower.platforms.size(), static_cast<std::size_t>(c.layers + 1));
    EXPECT_EQ(tower.platforms.front()->GetTransform().Position().y, 0);
    EXPECT_FLOAT_EQ(tower.platforms.back()->GetTransform().Position().y, c.finishY);
    EXPECT_TRUE(
        tower.platforms.back()->GetTransform().GetChild(0)->GetGameObject().CompareTag("Finish"));
  }
}

TEST_F(HelixTowerTest, TheColumnSpansTheTower) {
  Enter();
  const engine::Transform& column = Tower().mainBranch->GetTransform();
  EXPECT_FLOAT_EQ(column.Position().y, -30);
  EXPECT_EQ(column.LocalScale(), (engine::Vector3{9.9f, 120, 9.9f}));
}

TEST_F(HelixTowerTest, DragTurnsTheTowerOnlyOnceThePlayHasStarted) {
  Enter();
  auto& input = Engine().GetInput();
  auto drag = [&](float step, int frames) {
    input.PointerDown({270, 480});
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
      input.PointerMove({270 + step * static_cast<float>(i), 480});
      Frames(1);
    }
  };
  drag(20, 3);
  EXPECT_EQ(Tower().currentAngle, 0);
  input.PointerUp({330, 480});
  Frames(2);

  Click("Menu");
  const float before = Tower().currentAngle;
  drag(20, 6);
  const float sample = 20.0f / 540 * Tower().rotateSpeed;
  EXPECT_NEAR(Tower().currentAngle, before - 6 * sample, 1e-3);
  input.PointerUp({270 + 140, 480});
  Frames(1);
  const float dt = 1.0f / 60;
  EXPECT_NEAR(Tower().currentAngleSpeed, -6 * (4 * sample) * (1 - 5 * dt), 1e-2);
  const float flinging = Tower().currentAngleSpeed;
  Engine().RunSeconds(0.5);
  EXPECT_LT(std::abs(Tower().currentAngleSpeed), std::abs(flinging) * 0.2f);

  drag(0.5f, 6);  // under the swipe threshold: it turns, but leaves no fling
  input.PointerUp({273.5f, 480});
  Frames(1);
  EXPECT_EQ(Tower().currentAngleSpeed, 0);
}

TEST_F(HelixTowerTest, EachLevelTakesItsColourSchemeInTurns) {
  for (const int level : {0, 1, 7}) {
    SCOPED_TRACE(level);
    RestartEngine();
    Prefs::SetInt(Keys::kCurrentLevel, level);
    Enter();
    auto& schemes = *engine::FindObjectOfType<Games::Helix::colorSchemen>();
    const int k = level % 6;
    const engine::Color ball = schemes.mcC[k]->GetColor("_MainColor");
    EXPECT_EQ(Ball().GetComponent<engine::MeshRenderer>()->SharedMaterial()->ShadingColor(), ball);
    EXPECT_EQ(schemes.platformRef->GetColor("_MidColor"),
              schemes.platform[k]->GetColor("_MidColor"));
    EXPECT_EQ(schemes.spot[0]->GetColor(), ball);
    EXPECT_EQ(schemes.Trail->GetComponent<engine::ParticleSystem>()->Main().startColor, ball);
    EXPECT_EQ(schemes.backgroundRef->GetColor("_MainColor"),
              schemes.background[k]->GetColor("_MainColor"));
    Ball().currentPlayformId = static_cast<int>(Tower().platforms.size()) - 1;
    Frames(1);
    EXPECT_EQ(schemes.backgroundRef->GetColor("_MainColor"),
              schemes.background2[k]->GetColor("_MainColor"));
  }
}

// The ball only moves up and down, so a piece turned into it must push it out vertically: down
// through the layer when its centre is below the piece's top, up when above. Never trapped.
TEST_F(HelixTowerTest, APieceTurnedIntoTheBallPushesItOutOnTheSideOfItsCentre) {
  struct Case {
    float height;  // of the ball's centre over the layer's middle
    bool passes;
  };
  const Case cases[] = {{0.3f, true}, {1.2f, true}, {2.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    RestartEngine();
    Enter();
    // The first layer's gap spans 200..245 degrees of its own turn; the ball sits at 90. The turn
    // from the gap's middle to 196 sweeps the piece's end wall into the ball.
    const float layerTurn = Layer(0).GetTransform().LocalEulerAngles().y;
    const auto towerFor = [&](float underBall) { return 90 - underBall - layerTurn; };
    Tower().currentAngle = towerFor(222.5f);
    Frames(1);
    auto& body = *Ball().GetComponent<engine::Rigidbody>();
    Ball().GetTransform().SetPosition({0, Layer(0).GetTransform().Position().y + c.height, -8});
    body.SetVelocity({0, 0, 0});
    Tower().currentAngle = towerFor(196);
    float lowest = Ball().GetTransform().Position().y;
    for (int frame = 0; frame < 20; ++frame) {
      Frames(1);
      lowest = std::min(lowest, Ball().GetTransform().Position().y);
    }
    const float top = Games::Helix::HelixTemplates::kThickness / 2;
    EXPECT_EQ(Ball().currentPlayformId, c.passes ? 1 : 0);
    if (c.passes) {
      EXPECT_LT(Ball().GetTransform().Position().y, -2 * top);  // clear of the layer, falling
    } else {
      EXPECT_GE(lowest, top);
    }
  }
}
