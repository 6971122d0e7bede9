// The autoplay driver plays a whole match through input alone, from the start to the hand-back.
#include "app/Autoplay/BlockPuzzleAutoplay.h"
#include "services/Services.h"
#include "tests/app/Games/BlockPuzzle/BlockPuzzleTest.h"

using namespace blockpuzzle_testing;

class BlockPuzzleAutoplayTest : public BlockPuzzleTest {
 protected:
  BlockPuzzleAutoplayTest() {
    Autoplay::AutoplayDriver::Register(std::string(Games::BlockPuzzle::BlockPuzzleScene::kKey),
                                       [](engine::InputState& input, double playSeconds) {
                                         return std::make_unique<Autoplay::BlockPuzzleAutoplay>(
                                             input, playSeconds);
                                       });
  }
  // Steps driver and engine until the hand-back, for at most the given game seconds; returns
  // the best score seen on the way.
  int PlayToHandBack(Autoplay::AutoplayDriver& driver, double seconds) {
    int best = 0;
    for (int frame = 0; frame < 60 * seconds && ActiveScene() != Shell::Scenes::kHandBack;
         ++frame) {
      driver.Step();
      Engine().Step();
      if (const GamePlay* board = Board()) best = std::max(best, board->Score());
    }
    return best;
  }
};

// Out of play time, it resigns through the quit confirmation.
TEST_F(BlockPuzzleAutoplayTest, PlaysAMatchFromTheFirstScreenToTheHandBackAndScores) {
  Enter(false);
  auto driver = Autoplay::AutoplayDriver::For("blockpuzzle", Engine().GetInput(), 40);
  ASSERT_NE(driver, nullptr);
  const int best = PlayToHandBack(*driver, 60);
  ASSERT_EQ(ActiveScene(), Shell::Scenes::kHandBack);
  EXPECT_GE(best, 60) << "the driver placed too little";
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), best);
  EXPECT_EQ(Games::BlockPuzzle::GameController::gameMode, Games::BlockPuzzle::GameMode::TIMED);
  EXPECT_THAT(services::Services::Current().Journal().Of("Attribution"),
              ::testing::ElementsAre("SendEvent(Tavrik Resign, Tavrik Resign=Tavrik Resign)"));
}

TEST_F(BlockPuzzleAutoplayTest, ARunThatEndsFirstIsFinishedFromTheGameOverScreen) {
  Enter();
  Autoplay::BlockPuzzleAutoplay driver(Engine().GetInput());
  const int best = PlayToHandBack(driver, 120);
  ASSERT_EQ(ActiveScene(), Shell::Scenes::kHandBack);
  EXPECT_TRUE(engine::Log::Contains("Game over: "));
  EXPECT_THAT(services::Services::Current().Journal().Of("Attribution"), ::testing::IsEmpty());
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), best);
}
