// The run's score as the preference store and the labels keep it, from the first point to
// the hand-back.
#include "tests/app/Games/Wave/WaveTest.h"

using namespace wave_testing;
using engine::Prefs;
namespace Keys = Shell::Keys;

// Follows the score through a run: the labels at the start, a point collected, death by an
// obstacle and the values left in the preferences. Stored values have to be set before Enter,
// which builds the scene that reads them. Shapes placed on the player cause the point or the death
// within a couple of frames.
class WaveScoreTest : public WaveTest {};

TEST_F(WaveScoreTest, StartsAtZeroShowingTheStoredBestAndTheHint) {
  Prefs::SetInt(Keys::Wave::kBestScore, 12);
  Enter();
  EXPECT_EQ(Controller().currentScoreText->GetText(), "0");
  EXPECT_EQ(Controller().bestScoreText->GetText(), "12");
  EXPECT_TRUE(Controller().startText->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Controller().ExitP->ActiveSelf());
  Engine().GetInput().PointerDown({270, 300});
  Frames(1);
  EXPECT_FALSE(Controller().startText->GetGameObject().ActiveSelf());
}

TEST_F(WaveScoreTest, ARunWithoutAPointStoresZeroForTheRunAndTheLastScore) {
  // Both keys start at 9, so the zeros below must have been written by this run. The default of -1
  // likewise tells a missing key from a stored zero.
  Prefs::SetInt(Keys::kPreviousGameScore, 9);
  Prefs::SetInt(Keys::kUpdatedScore, 9);
  Enter();
  PlaceAtPlayer("Obstacle");
  ASSERT_TRUE(RunUntilHandBack(2));
  EXPECT_EQ(Prefs::GetInt(Keys::kPreviousGameScore, -1), 0);
  EXPECT_EQ(Prefs::GetInt(Keys::kUpdatedScore, -1), 0);
}

TEST_F(WaveScoreTest, HandsBackHalfASecondAfterDeath) {
  Enter();
  PlaceAtPlayer("Obstacle");
  Frames(2);
  ASSERT_TRUE(PlayerController().isDead);
  // With the two frames above this is about 0.43 seconds, still short of the half second; the 0.3
  // that follows takes it past.
  Engine().RunSeconds(0.4);
  EXPECT_EQ(ActiveScene(), "wave");
  EXPECT_FALSE(Controller().gameOverPanel->ActiveSelf());
  ASSERT_TRUE(RunUntilHandBack(0.3));
}

TEST_F(WaveScoreTest, APointRaisesTheBestScoreOnlyWhenTheRunPassesIt) {
  struct Case {
    int storedBest;
    // One point beats a best of 0 or none at all, so 1 is stored; against 5 it changes nothing,
    // and the label goes on showing 5.
    int expectedBest;
  } cases[] = {{-1, 1}, {0, 1}, {5, 5}};  // -1: a fresh install, no key at all
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedBest);
    RestartEngine();
    if (c.storedBest >= 0) Prefs::SetInt(Keys::Wave::kBestScore, c.storedBest);
    Enter();
    const engine::Ref<engine::GameObject> point = &PlaceAtPlayer("Collectible");
    Frames(2);
    EXPECT_EQ(Controller().currentScore, 1);
    EXPECT_EQ(Prefs::GetInt(Keys::Wave::kBestScore), c.expectedBest);
    EXPECT_EQ(Controller().bestScoreText->GetText(), std::to_string(c.expectedBest));
    EXPECT_EQ(Controller().currentScoreText->GetText(), "1");
    // The reference tests false once its object is destroyed, so the collected point is gone and
    // cannot be scored again.
    EXPECT_FALSE(point);
  }
}
