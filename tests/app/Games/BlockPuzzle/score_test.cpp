// The score on screen counts up to each new score; the best of each mode is shown at the start
// and recorded at game over; the shared score keeper tracks its high score.
#include "app/Games/BlockPuzzle/GameOver.h"
#include "app/Games/BlockPuzzle/ScoreManager.h"
#include "app/Games/Shared/ScoreManagerSG.h"
#include "tests/app/Games/BlockPuzzle/BlockPuzzleTest.h"

using namespace blockpuzzle_testing;
using Games::BlockPuzzle::ScoreManager;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class ScoreTest : public BlockPuzzleTest {
 protected:
  static ScoreManager& Score() { return *Board()->scoreManager; }
  // Reaches the component through the stack's reference to the screen, so a test can call it
  // without ending a run first.
  static Games::BlockPuzzle::GameOver& GameOverScreen() {
    return *Stack().gameOverScreen->GetComponent<Games::BlockPuzzle::GameOver>();
  }
};

TEST_F(ScoreTest, TheScoreCountsUpInNineFramesThenShowsTheNewScoreGrouped) {
  Enter();
  // The step is a tenth of the added points in whole numbers: 25 gives 2, so nine frames run from
  // 102 to 118 and the tenth jumps to 125. Adding 5 gives a step of 0, and a count standing at 0
  // is shown as empty text. Adding 1010 gives 101, from 1,091 to 1,899 and then 2,000.
  struct Case {
    int from, add;
    std::vector<std::string> shown;
  } cases[] = {
      {100, 25, {"102", "104", "106", "108", "110", "112", "114", "116", "118", "125"}},
      {0, 5, {"", "", "", "", "", "", "", "", "", "5"}},
      {990,
       1010,
       {"1,091", "1,192", "1,293", "1,394", "1,495", "1,596", "1,697", "1,798", "1,899", "2,000"}},
  };
  for (const Case& c : cases) {
    // Sets the starting score directly, without a count of its own; the text on screen is still
    // the one the case before left.
    Score().Score = c.from;
    Score().AddScore(c.add, false);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 10; ++frame) {
      Frames(1);
      shown.push_back(Score().txtScore->GetText());
    }
    EXPECT_THAT(shown, ElementsAreArray(c.shown)) << c.from << " + " << c.add;
    // The score itself must be the full sum, whatever the text showed on the way.
    EXPECT_EQ(Score().GetScore(), c.from + c.add);
  }
}

TEST_F(ScoreTest, AnimatedPointsShowWhereThePointerIsForASecond) {
  Enter();
  Engine().GetInput().MoveMouse({120, 300});
  // The pointer's new place has to be taken in by a frame before the points are added.
  Frames(1);
  Score().AddScore(30, true);
  EXPECT_TRUE(Score().scoreAnimator->ActiveSelf());
  EXPECT_EQ(Score().txtAnimatedText->GetText(), "+30");
  EXPECT_EQ(Score().scoreAnimator->GetTransform().Position(), engine::Vector3(120, 300, 0));
  // The checks at 0.9 and 1.3 seconds bracket the one second that the points stay up.
  Engine().RunSeconds(0.9);
  EXPECT_TRUE(Score().scoreAnimator->ActiveSelf());
  Engine().RunSeconds(0.4);
  EXPECT_FALSE(Score().scoreAnimator->ActiveSelf());
}

TEST_F(ScoreTest, TheBoardShowsTheBestOfItsOwnMode) {
  engine::Prefs::SetInt("BestScore_TIMED", 340);
  // A higher best of another mode, which must not appear on a timed board.
  engine::Prefs::SetInt("BestScore_CLASSIC", 999);
  Enter();
  EXPECT_EQ(Score().txtScore->GetText(), "0");
  EXPECT_EQ(Score().txtBestScore->GetText(), "340");
}

TEST_F(ScoreTest, GameOverKeepsAHigherBestAndRecordsANewOne) {
  Enter();
  struct Case {
    int storedBest;  // negative: none stored
    int score;
    std::string bestShown;
    int bestStored;
  } cases[] = {
      {150, 120, "150", 150}, {100, 120, "120", 120},   {120, 120, "120", 120},
      {-1, 0, "0", 0},        {-1, 1234, "1234", 1234},
  };
  for (const Case& c : cases) {
    // Without this, a case with none stored would inherit the best of the case before: the fourth
    // would find 120 and show that instead of 0.
    engine::Prefs::DeleteKey("BestScore_TIMED");
    if (c.storedBest >= 0) engine::Prefs::SetInt("BestScore_TIMED", c.storedBest);
    GameOverScreen().SetLevelScore(c.score, 10);
    // The game-over screen writes plain digits, 1234, where the score on the board is grouped as
    // 1,234.
    EXPECT_EQ(GameOverScreen().txtScore->GetText(), std::to_string(c.score));
    EXPECT_EQ(GameOverScreen().txtBestScore->GetText(), c.bestShown) << c.score;
    EXPECT_EQ(engine::Prefs::GetInt("BestScore_TIMED"), c.bestStored) << c.score;
  }
}

// The reward shown is the reward paid, once a run: one coin for every 50 points.
TEST_F(ScoreTest, AFinishedRunCreditsItsCoinReward) {
  // Starting from 7 shows that the reward is added and not written over: 260 points make 5 whole
  // coins, the last 10 points earn nothing, and 7 + 5 is 12.
  engine::Prefs::SetInt(Shell::Keys::BlockPuzzle::kCoins, 7);
  Enter();
  Score().AddScore(260, false);
  Board()->ShowRescue(Games::BlockPuzzle::GameOverReason::OUT_OF_MOVES);
  Engine().RunSeconds(1);
  EXPECT_EQ(GameOverScreen().txtCoinReward->GetText(), "5");
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::BlockPuzzle::kCoins), 12);
}

TEST_F(ScoreTest, LeavingTheBoardWritesItsScoreAsTheUpdatedScore) {
  Enter();
  Score().AddScore(42, false);
  // Nothing ends the run here; taking the board away is enough to have its score written.
  Stack().DeactivateGamePlay();
  Frames(1);
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kUpdatedScore), 42);
  EXPECT_TRUE(engine::Log::Contains("updatedScore42"));
}

// Sets up one keeper with a stored high score of 10 and records each value its two events raise.
// The events belong to the class and not to the keeper, so the handlers must be taken off by hand.
class ScoreKeeperTest : public testing_support::EngineTest {
 protected:
  using Keeper = Games::Shared::ScoreManagerSG;
  ScoreKeeperTest() {
    // Must be stored before the keeper is created, which takes its high score from here as it
    // starts.
    engine::Prefs::SetInt("HIGHSCORE", 10);
    keeper = engine::GameObject::Create("Keeper")->AddComponent<Keeper>();
    Frames(1);
    // Added after the first frame, so the lists hold only what the test itself causes.
    scores = Keeper::ScoreUpdated.Add([this](int score) { scoresRaised.push_back(score); });
    highs = Keeper::HighscoreUpdated.Add([this](int score) { highsRaised.push_back(score); });
  }
  ~ScoreKeeperTest() override {
    // The handlers capture this fixture; left in place, they would be called on a destroyed object
    // by a later test.
    Keeper::ScoreUpdated.Remove(scores);
    Keeper::HighscoreUpdated.Remove(highs);
  }
  Keeper* keeper;
  engine::EventToken scores, highs;
  std::vector<int> scoresRaised, highsRaised;
};

TEST_F(ScoreKeeperTest, StartsFromTheStoredHighScoreAndRaisesAndStoresANewOne) {
  EXPECT_EQ(keeper->HighScore, 10);
  // 7 stays below the stored 10; the next 5 make 12, which passes it and is stored at once.
  keeper->AddScore(7);
  EXPECT_FALSE(keeper->HasNewHighScore);
  keeper->AddScore(5);
  EXPECT_TRUE(keeper->HasNewHighScore);
  EXPECT_EQ(keeper->HighScore, 12);
  EXPECT_EQ(engine::Prefs::GetInt("HIGHSCORE"), 12);
  // Adding nothing still raises the score event, hence the second 12 in the list, but 12 only
  // equals the high score, so the new-high flag falls back to false.
  keeper->AddScore(0);
  EXPECT_FALSE(keeper->HasNewHighScore);
  // A value below the current high score is ignored and raises no event.
  keeper->UpdateHighScore(11);
  EXPECT_EQ(keeper->HighScore, 12);
  EXPECT_THAT(scoresRaised, ElementsAre(7, 12, 12));
  EXPECT_THAT(highsRaised, ElementsAre(12));
  keeper->Reset();
  EXPECT_EQ(keeper->Score, 0);
  EXPECT_EQ(keeper->HighScore, 12);
}

TEST_F(ScoreKeeperTest, OneKeeperLivesForTheRunAndAnotherRemovesItselfAtOnce) {
  EXPECT_EQ(Keeper::Instance(), keeper);
  const engine::Ref<engine::GameObject> second = engine::GameObject::Create("Second Keeper");
  // No frame is stepped before the check, so the second keeper's object has to be gone when
  // AddComponent returns.
  second->AddComponent<Keeper>();
  EXPECT_FALSE(second);
  EXPECT_EQ(Keeper::Instance(), keeper);
  // Removing the second keeper must leave the handlers on the shared events in place.
  EXPECT_TRUE(Keeper::ScoreUpdated.Count() >= 1 && Keeper::HighscoreUpdated.Count() >= 1);
}
