// Every way out of a run: the game-over screen's finish and replay, the pause screen's home and
// the mode selection, the first-play help, and resigning through the quit confirmation.
#include "app/Games/BlockPuzzle/BlockTimer.h"
#include "app/Games/BlockPuzzle/ScoreManager.h"
#include "services/Services.h"
#include "tests/app/Games/BlockPuzzle/BlockPuzzleTest.h"

using namespace blockpuzzle_testing;
using Games::BlockPuzzle::GameController;
using Games::BlockPuzzle::GameMode;
using Games::BlockPuzzle::GameOverReason;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs are played and left by taps, drags and the back key, and most results are then read from
// the stored preferences, which can still be checked once the board is gone.
class HandBackTest : public BlockPuzzleTest {
 protected:
  // A run over with a score of its own, its game-over screen up.
  int EndRunWithAScore() {
    // The placed shape gives the run a score above zero, and the score is read before the run ends
    // because no board need be left afterwards.
    Drag(*Offered()[0], 0, 0);
    const int score = Board()->Score();
    Board()->ShowRescue(GameOverReason::OUT_OF_MOVES);
    Engine().RunSeconds(1);
    return score;
  }
  // Gives the journal entries filed under "Attribution", where the resign event shows up; an empty
  // list means the run was not given up.
  static std::vector<std::string> Resigns() {
    return services::Services::Current().Journal().Of("Attribution");
  }
};

TEST_F(HandBackTest, FinishingFromGameOverHandsTheScoreBack) {
  Enter();
  const int score = EndRunWithAScore();
  ASSERT_GT(score, 0);
  Tap("Home");
  ASSERT_TRUE(RunUntilHandBack(1));
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), score);
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kUpdatedScore), score);
  EXPECT_THAT(Resigns(), IsEmpty());
}

TEST_F(HandBackTest, ReplayStartsAFreshBoardOfTheSameMode) {
  Enter();
  EndRunWithAScore();
  Tap("Replay");
  ASSERT_NE(Board(), nullptr);
  EXPECT_EQ(Board()->Score(), 0);
  EXPECT_FALSE(Board()->IsOver());
  EXPECT_EQ(GameController::gameMode, GameMode::TIMED);
  EXPECT_THAT(Stack().screenStack, ElementsAre("GamePlay"));
}

TEST_F(HandBackTest, LeavingThroughTheQuitConfirmationResignsOnceWithTheScoreSoFar) {
  Enter();
  Drag(*Offered()[0], 0, 0);
  const int score = Board()->Score();
  PressBack();
  Tap("Yes");
  ASSERT_TRUE(RunUntilHandBack(1));
  // ElementsAre with a single entry fails on a second resign event as well as on none.
  EXPECT_THAT(Resigns(), ElementsAre("SendEvent(Tavrik Resign, Tavrik Resign=Tavrik Resign)"));
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), score);
}

TEST_F(HandBackTest, LeavingAfterTheRunEndedHandsBackThatRunsScore) {
  Enter();
  const int score = EndRunWithAScore();
  PressBack();
  Tap("Yes");
  ASSERT_TRUE(RunUntilHandBack(1));
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), score);
}

// A match is always the timed run: the mode selection offers it alone.
TEST_F(HandBackTest, HomeFromPauseGivesTheRunUpAndTheModeSelectionStartsATimedOne) {
  // Stored before Enter() so that the second board, started through the mode selection, has a
  // known best to show at the end.
  engine::Prefs::SetInt("BestScore_TIMED", 77);
  Enter();
  Drag(*Offered()[0], 0, 0);
  const int score = Board()->Score();
  Tap("Pause");
  Tap("Home");
  // Home from the pause screen drops the board but stays in this scene, so the score must already
  // be stored when the main screen appears.
  EXPECT_EQ(Board(), nullptr);
  EXPECT_EQ(Stack().Peek(), "MainScreen");
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), score);
  Tap("Play");
  EXPECT_EQ(Stack().Peek(), "SelectMode");
  for (const char* other : {"CLASSIC", "BLAST", "ADVANCE", "CHALLENGE"})
    EXPECT_EQ(engine::GameObject::Find(other), nullptr) << other;
  Tap("TIMED");
  ASSERT_NE(Board(), nullptr);
  EXPECT_EQ(GameController::gameMode, GameMode::TIMED);
  EXPECT_TRUE(Board()->blockTimer->GetGameObject().ActiveSelf());
  // The main screen and the mode selection must both have left the stack, or Peek() and the back
  // key would still answer for them.
  EXPECT_THAT(Stack().screenStack, ElementsAre("GamePlay"));
  EXPECT_EQ(Board()->scoreManager->txtBestScore->GetText(), "77");
}

TEST_F(HandBackTest, RestartFromPauseStartsTheSameModeAfresh) {
  Enter();
  Drag(*Offered()[0], 0, 0);
  // The Ref turns false once its object is destroyed, which tells a new board from the old one
  // merely set back to zero.
  const engine::Ref<GamePlay> first = Board();
  Tap("Pause");
  Tap("Restart");
  ASSERT_NE(Board(), nullptr);
  EXPECT_FALSE(first);
  EXPECT_EQ(Board()->Score(), 0);
  EXPECT_THAT(Stack().screenStack, ElementsAre("GamePlay"));
}

TEST_F(HandBackTest, TheFirstBoardEverExplainsTheGameWithTheClockStopped) {
  // Enter(false) brings the board up under the help pop-up, whereas the plain Enter() of the other
  // tests leads straight to the bare board.
  Enter(false);
  ASSERT_EQ(Stack().Peek(), "HelpPopup");
  const float before = Board()->blockTimer->timeRemaining;
  Engine().RunSeconds(1);
  // Exact equality is meant here: not even one tick may pass while the help is open.
  EXPECT_EQ(Board()->blockTimer->timeRemaining, before);
  Tap("Close");
  EXPECT_EQ(engine::GameObject::Find("HelpPopup"), nullptr);
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::BlockPuzzle::kIsBasicHelpShown), 1);
  Engine().RunSeconds(1);
  // A full second has run, but only half of it is demanded, which leaves room for the clock's
  // coarse ticks and its restart.
  EXPECT_LT(Board()->blockTimer->timeRemaining, before - 0.5f);
  Tap("Pause");
  Tap("Restart");
  // With the shown flag now stored, a restarted board has no help on top of it.
  EXPECT_EQ(Stack().Peek(), "GamePlay");
}
