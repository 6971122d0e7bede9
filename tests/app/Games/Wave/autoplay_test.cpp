// The autoplay driver plays through input alone and scores.
#include "app/Autoplay/AutoplayDriver.h"
#include "services/Services.h"
#include "tests/app/Games/Wave/WaveTest.h"

using namespace wave_testing;

TEST(AutoplayRegistry, KnowsTheWaveRunnerAndNoUnknownGame) {
  engine::InputState input;
  EXPECT_NE(Autoplay::AutoplayDriver::For("wave", input), nullptr);
  EXPECT_EQ(Autoplay::AutoplayDriver::For("no such game", input), nullptr);
}

class WaveAutoplayTest : public WaveTest {};

TEST_F(WaveAutoplayTest, ASeededRunScoresSeveralPoints) {
  Enter();
  auto driver = Autoplay::AutoplayDriver::For("wave", Engine().GetInput());
  int score = 0;
  for (int frame = 0; frame < 60 * 120 && ActiveScene() == "wave"; ++frame) {
    driver->Step();
    Engine().Step();
    if (ActiveScene() == "wave") score = Controller().currentScore;
  }
  EXPECT_GE(score, 3) << "the run ended at " << score;
}

TEST_F(WaveAutoplayTest, OutOfPlayTimeItResignsThroughTheExitPanel) {
  Enter();
  auto driver = Autoplay::AutoplayDriver::For("wave", Engine().GetInput(), 8);
  for (int frame = 0; frame < 60 * 12 && ActiveScene() == "wave"; ++frame) {
    driver->Step();
    Engine().Step();
  }
  EXPECT_EQ(ActiveScene(), Shell::Scenes::kHandBack);
  EXPECT_THAT(services::Services::Current().Journal().Of("Attribution"),
              ::testing::ElementsAre("SendEvent(Dashvel Resign, Dashvel Resign=Dashvel Resign)"));
}
