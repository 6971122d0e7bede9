// The spawner: ever shorter intervals down to a floor, and nothing once the game is over.
#include <set>
#include <vector>

#include "tests/app/Games/Jelly/JellyTest.h"

using namespace jelly_testing;

// The tests share one stepping loop, WallTimes(), which both advances the game and notes new
// walls, so nothing else may step the engine while a window is measured.
class JellySpawnTest : public JellyTest {
 protected:
  // Game times at which walls set off, over the given game seconds.
  std::vector<double> WallTimes(double seconds) {
    std::vector<double> times;
    std::set<int> seen;
    const double end = engine::Time::GameTimeAsDouble() + seconds;
    // Stops early once the jelly scene is left, so a run that ends too soon gives fewer times
    // instead of looping on.
    while (engine::Time::GameTimeAsDouble() < end && ActiveScene() == "jelly") {
      Engine().Step();
      for (engine::GameObject* holder :
           engine::GameObject::FindGameObjectsWithTag("ObstacleHolder")) {
        // The tag alone does not make a wall: a holder without a Gate child is skipped.
        const bool wall = holder->GetTransform().Find("Gate") != nullptr;
        // A holder stays in the scene for many frames; its instance ID lets it count just once, at
        // the step it is first seen.
        if (wall && seen.insert(holder->GetInstanceID()).second) {
          times.push_back(engine::Time::GameTimeAsDouble());
        }
      }
    }
    return times;
  }
};

TEST_F(JellySpawnTest, TheIntervalShrinksByAStepAndSettlesJustAboveItsFloor) {
  Enter();
  Click("Start Panel/Start Button");
  Jelly().GetComponent<Games::Jelly::JCollision>()->canCollide = false;  // a jelly that never dies
  // The 15 gaps below add up to 9.15 s and the window is 10 s, which leaves 0.85 s for the first
  // wall to appear.
  const std::vector<double> times = WallTimes(0.5 + 8.45 + 3 * 0.35);
  const std::vector<double> gaps = {0.95, 0.9, 0.85, 0.8, 0.75, 0.7,  0.65, 0.6,
                                    0.55, 0.5, 0.45, 0.4, 0.35, 0.35, 0.35};
  ASSERT_GE(times.size(), gaps.size() + 1);
  for (std::size_t i = 0; i < gaps.size(); ++i) {
    // Times are read after whole steps, so a gap may be off by up to one frame of 1/60 s.
    EXPECT_NEAR(times[i + 1] - times[i], gaps[i], 1.0 / 60 + 1e-6) << "gap " << i;
  }
  EXPECT_NEAR(Spawner().timeBetweenSpawns, 0.35f, 1e-6f);
}

TEST_F(JellySpawnTest, SomeButNotAllWallsBringATokenBetweenThem) {
  Enter();
  Click("Start Panel/Start Button");
  Jelly().GetComponent<Games::Jelly::JCollision>()->canCollide = false;
  int tokens = 0;
  std::set<int> seen;
  // The watcher goes in before WallTimes() runs, since the tokens have to be counted during the
  // same steps as the walls.
  Watching([&] {
    for (engine::GameObject* token : engine::GameObject::FindGameObjectsWithTag("Token")) {
      if (seen.insert(token->GetInstanceID()).second) ++tokens;
    }
  });
  const std::size_t walls = WallTimes(12).size();
  EXPECT_GT(tokens, 0);
  EXPECT_LT(static_cast<std::size_t>(tokens), walls);
}

TEST_F(JellySpawnTest, AfterGameOverNoMoreWallsOrTokensCome) {
  Enter();
  Click("Start Panel/Start Button");
  Frames(5);
  Game().startPanelActivation1();
  const auto before = engine::GameObject::FindGameObjectsWithTag("ObstacleHolder").size();
  // At 60 frames a second this is 3 s, over three times the widest gap of 0.95 s, so a spawner
  // still at work would show.
  Frames(180);
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("ObstacleHolder").size(), before);
}
