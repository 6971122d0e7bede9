// The autoplay driver plays through input alone and scores.
#include <vector>

#include "app/Autoplay/AutoplayDriver.h"
#include "services/Services.h"
#include "tests/app/Games/Wave/WaveTest.h"

using namespace wave_testing;

TEST(AutoplayRegistry, KnowsTheWaveRunnerAndNoUnknownGame) {
  // A bare input state is enough to look a driver up; no engine or scene has to run.
  engine::InputState input;
  EXPECT_NE(Autoplay::AutoplayDriver::For("wave", input), nullptr);
  // An unknown name gives null, so callers have to check before they step the driver.
  EXPECT_EQ(Autoplay::AutoplayDriver::For("no such game", input), nullptr);
}

class WaveAutoplayTest : public WaveTest {};

TEST_F(WaveAutoplayTest, ASeededRunScoresSeveralPoints) {
  Enter();
  auto driver = Autoplay::AutoplayDriver::For("wave", Engine().GetInput());
  int score = 0;
  // At most two minutes of game time; the loop ends sooner when the ball dies and the scene is
  // left.
  for (int frame = 0; frame < 60 * 120 && ActiveScene() == "wave"; ++frame) {
    driver->Step();
    Engine().Step();
    // Guarded because Controller() dereferences what it finds, and the wave scene's objects are
    // gone after the hand-back.
    if (ActiveScene() == "wave") score = Controller().currentScore;
  }
  EXPECT_GE(score, 3) << "the run ended at " << score;
}

// The driver keeps plans across frames: what it keeps must come from the run alone, so that a
// seed repeats a run to the frame.
TEST_F(WaveAutoplayTest, TheSameSeedPlaysTheSameRun) {
  auto play = [&] {
    // A new engine, a new seeding in Enter() and a new driver: no plan or random draw is carried
    // over from the run before.
    RestartEngine();
    Enter();
    auto driver = Autoplay::AutoplayDriver::For("wave", Engine().GetInput());
    std::vector<float> heights;
    for (int frame = 0; frame < 60 * 20 && ActiveScene() == "wave"; ++frame) {
      driver->Step();
      Engine().Step();
      if (ActiveScene() == "wave") heights.push_back(Player().GetTransform().Position().y);
    }
    return heights;
  };
  const std::vector<float> first = play();
  // Two runs in which the ball stayed down would match and prove nothing.
  ASSERT_GT(first.back(), first.front()) << "the ball never climbed";
  // Heights are compared exactly and frame by frame, so even a tiny drift or a run one frame
  // longer fails.
  EXPECT_EQ(play(), first);
}

TEST_F(WaveAutoplayTest, OutOfPlayTimeItResignsThroughTheExitPanel) {
  Enter();
  auto driver = Autoplay::AutoplayDriver::For("wave", Engine().GetInput(), 8);
  // The driver stops playing after 8 s, which leaves it 4 s to open the exit panel and leave.
  for (int frame = 0; frame < 60 * 12 && ActiveScene() == "wave"; ++frame) {
    driver->Step();
    Engine().Step();
  }
  EXPECT_EQ(ActiveScene(), Shell::Scenes::kHandBack);
  // A death would also reach the hand-back scene; the event shows that it was a resignation.
  EXPECT_THAT(services::Services::Current().Journal().Of("Attribution"),
              ::testing::ElementsAre("SendEvent(Dashvel Resign, Dashvel Resign=Dashvel Resign)"));
}
