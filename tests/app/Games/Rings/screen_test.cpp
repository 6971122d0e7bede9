// The screen: countdown, pause, piece change, sound switch and the close control.
#include "app/Games/Shared/CoinManager.h"
#include "engine/input/KeyCode.h"
#include "services/Services.h"
#include "tests/app/Games/Rings/RingsTest.h"

using namespace rings_testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ScreenTest : public RingsTest {
 protected:
  ScreenTest() { Enter(); }
  static std::vector<std::string> AttributionEvents() {
    return services::Services::Current().Journal().Of("Attribution");
  }
};

TEST_F(ScreenTest, TheCountdownShowsWholeMinutesAndSecondsLeft) {
  struct Case {
    float left;
    const char* shown;
  };
  // Fractions are dropped, not rounded: 125.4 s is 2 minutes and 5 seconds, and 59.99 s stays at
  // 00:59. The last half second already reads 00:00 with the game still running.
  const Case cases[] = {{180, "03:00"}, {125.4f, "02:05"}, {59.99f, "00:59"}, {0.5f, "00:00"}};
  for (const Case& c : cases) {
    // The next frame takes its own delta off before the text is written, so that much is added to
    // show exactly c.left.
    Ui().totalTime = c.left + engine::Time::DeltaTime();
    Frames(1);
    EXPECT_EQ(Ui().countdownTimer->GetText(), c.shown) << c.left;
  }
}

TEST_F(ScreenTest, TheEndOfTheCountdownHandsTheScoreBackWithoutResigning) {
  Games::Shared::ScoreManagerSG::Instance()->AddScore(12);
  // About three frames of play are left, well within the 0.2 s allowed for the hand-back.
  Ui().totalTime = 0.05f;
  ASSERT_TRUE(RunUntilHandBack(0.2));
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), 12);
  // A resignation would have left an event here; running out of time must not.
  EXPECT_THAT(AttributionEvents(), IsEmpty());
}

TEST_F(ScreenTest, PauseBlocksTheBoardButNotTheCountdown) {
  // Nothing better is stored yet, so the pause canvas has to show this score as the best.
  Games::Shared::ScoreManagerSG::Instance()->AddScore(40);
  Engine().GetInput().PressKey(engine::KeyCode::Escape);
  Frames(1);
  Engine().GetInput().ReleaseKey(engine::KeyCode::Escape);
  ASSERT_TRUE(Game().isPaused);
  EXPECT_TRUE(Ui().pauseCanvas->ActiveSelf());
  EXPECT_FALSE(Ui().mainCanvas->ActiveSelf());
  EXPECT_EQ(Ui().pauseCanvas->GetTransform()
                .Find("BestScore")
                ->GetGameObject()
                .GetComponent<engine::Text>()
                ->GetText(),
            "40");

  const float before = Ui().totalTime;
  const auto offered = Held();
  DragHolderTo(At(4));
  // The drag above has already used five frames, so this brings the time since before to 10 s, all
  // of which the countdown must have lost.
  Engine().RunSeconds(10 - 5.0 / 60);
  EXPECT_NEAR(before - Ui().totalTime, 10, 0.01);
  EXPECT_EQ(Held(), offered);
  EXPECT_EQ(RingsOnBoard(), 0);

  Click(*Ui().pauseCanvas, "Resume");
  EXPECT_FALSE(Game().isPaused);
  EXPECT_TRUE(Ui().mainCanvas->ActiveSelf());
  // The same drag as before now lands, which shows that it was the pause that refused it.
  DragHolderTo(At(4));
  Engine().RunSeconds(0.5);
  EXPECT_EQ(RingsOnBoard(), static_cast<int>(offered.size()));
}

TEST_F(ScreenTest, ChangingThePieceCostsACoinAndNeedsTheOfferedPieceInPlace) {
  struct Case {
    const char* name;
    int coins;
    // Stands in for a piece on its way by clearing finishMoveRing, although the rings are already
    // in the holder.
    bool stillArriving;
    bool changes;
  };
  const Case cases[] = {
      {"no coins", 0, false, false},
      {"piece still arriving", 3, true, false},
      {"coin and piece ready", 3, false, true},
  };
  for (const Case& c : cases) {
    RestartEngine();
    Enter();
    engine::Prefs::SetInt(Shell::Keys::BlockPuzzle::kCoins, c.coins);
    // A value other than 0, so that the reset that comes with a paid change can be seen.
    Game().combo = 4;
    const auto offered = Held();
    if (c.stillArriving) Game().finishMoveRing = false;
    Ui().HandleChangeRingButton();
    Engine().RunSeconds(1);
    EXPECT_EQ(Held() != offered, c.changes) << c.name;
    EXPECT_EQ(Coins(), c.coins - (c.changes ? 1 : 0)) << c.name;
    EXPECT_EQ(Game().combo, c.changes ? 0 : 4) << c.name;
    EXPECT_FALSE(Held().empty()) << c.name;
    // A Ref turns false once its object is destroyed: a change removes the old rings, while a
    // refusal must leave them alive.
    for (const auto& ring : offered) EXPECT_EQ(static_cast<bool>(ring), !c.changes) << c.name;
  }
}

TEST_F(ScreenTest, TheSoundSwitchFlipsTheStoredMuteAndTheButtonShown) {
  Ui().ShowSettingsUI();
  // The button shown names the present state, so clicking Sound On mutes and brings up Sound Off,
  // and the second round goes back.
  for (const int muted : {1, 0}) {
    Click(*Ui().settingsCanvas, muted ? "Sound On" : "Sound Off");
    Frames(1);
    EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::BlockPuzzle::kMutePreference), muted);
    EXPECT_EQ(Ui().btnSoundOff->GetGameObject().ActiveSelf(), muted == 1);
    EXPECT_EQ(Ui().btnSoundOn->GetGameObject().ActiveSelf(), muted == 0);
  }
}

TEST_F(ScreenTest, CloseResignsOnceAndHandsBackTheScoreSoFar) {
  Games::Shared::ScoreManagerSG::Instance()->AddScore(9);
  Click(*Ui().mainCanvas, "Close");
  // The second click comes before any frame has run, so the game must already remember that it has
  // ended.
  Click(*Ui().mainCanvas, "Close");
  Ui().totalTime = 0.01f;  // the clock running out on the way out ends nothing twice
  ASSERT_TRUE(RunUntilHandBack(0.2));
  // Exactly one event for two clicks.
  EXPECT_THAT(AttributionEvents(),
              ElementsAre("SendEvent(Tessolo Resign, Tessolo Resign=Tessolo Resign)"));
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), 9);
}
