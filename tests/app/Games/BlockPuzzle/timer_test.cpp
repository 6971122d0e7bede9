// The clock of a timed run: it ticks in tenths, stays within its bounds, stops while a screen is
// over the board, and ends the run at zero. A classic run has none.
#include "app/Games/BlockPuzzle/BlockTimer.h"
#include "tests/app/Games/BlockPuzzle/BlockPuzzleTest.h"

using namespace blockpuzzle_testing;
using Games::BlockPuzzle::BlockTimer;

class TimerTest : public BlockPuzzleTest {
 protected:
  TimerTest() { Enter(); }
  static BlockTimer& Timer() { return *Board()->blockTimer; }
};

TEST_F(TimerTest, AddedSecondsStayWithinZeroAndTheMaximum) {
  struct Case {
    int start, add, expected;
  } cases[] = {{30, 100, 60}, {30, -100, 0}, {30, 5, 35}, {58, 5, 60}};
  for (const Case& c : cases) {
    Timer().SetTime(c.start);
    Timer().AddSeconds(c.add);
    EXPECT_EQ(Timer().GetRemainingTime(), c.expected) << c.start << " + " << c.add;
  }
}

TEST_F(TimerTest, ItTicksDownInTenthsAndShowsTheShareLeft) {
  Timer().SetTime(30);
  Engine().RunSeconds(1.55);
  EXPECT_NEAR(Timer().timeRemaining, 28.5, 0.11);
  EXPECT_EQ(Timer().GetRemainingTime(), 28);
  EXPECT_NEAR(Timer().imageProgress->FillAmount(), 28.5 / 60, 0.01);
}

TEST_F(TimerTest, ThePauseScreenStopsTheClockAndResumeRestartsIt) {
  Tap("Pause");
  const float paused = Timer().timeRemaining;
  Engine().RunSeconds(2);
  EXPECT_EQ(Timer().timeRemaining, paused);
  Tap("Resume");
  Engine().RunSeconds(1);
  EXPECT_LT(Timer().timeRemaining, paused - 0.8f);
}

TEST_F(TimerTest, AtZeroTheRunIsOverAndTheGameOverScreenFollows) {
  Drag(*Offered()[0], 0, 0);
  const int score = Board()->Score();
  Timer().SetTime(0);
  Engine().RunSeconds(0.15);
  ASSERT_TRUE(Board()->IsOver());
  EXPECT_TRUE(engine::Log::Contains("Game over: 2"));
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), score);
  Engine().RunSeconds(0.7);
  EXPECT_EQ(Stack().Peek(), "GameOver");
  EXPECT_EQ(Board(), nullptr);
}

// No match offers it, but a board started in another mode runs without the clock.
TEST_F(TimerTest, AClassicRunHasNoClock) {
  Games::BlockPuzzle::GameController::gameMode = Games::BlockPuzzle::GameMode::CLASSIC;
  Tap("Pause");
  Tap("Restart");
  Games::BlockPuzzle::GameController::gameMode = Games::BlockPuzzle::GameMode::TIMED;
  ASSERT_NE(Board(), nullptr);
  EXPECT_FALSE(Board()->blockTimer->GetGameObject().ActiveSelf());
  EXPECT_EQ(engine::GameObject::Find("Timer"), nullptr);
  Engine().RunSeconds(2);
  EXPECT_EQ(Board()->blockTimer->timeRemaining, 60);
}
