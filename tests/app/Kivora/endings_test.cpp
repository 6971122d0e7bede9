// The three ways a game ends, each in exactly one hand-back of the shown score, and bad
// configurations that still end in one.
#include "app/Autoplay/ControlTaps.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "tests/app/Kivora/KnifeTest.h"

using namespace knife_testing;

namespace {

// Ends games by lost lives, by the countdown and by too much pausing, and checks the reason given,
// the stored score and that the hand-back scene is entered once. Ending listens for the game-over
// event for as long as it lives, and its listener holds its own address, so it must stay where it
// was made and not be copied. The fixture pauses and resumes through the on-screen buttons, as a
// player would.
struct Ending {
  std::vector<std::pair<KV_GameOverCondition, std::string>> seen;
  engine::EventToken token = KV_GameManager::OnGameOver.Add(
      [this](KV_GameOverCondition condition, const std::string& message) {
        seen.emplace_back(condition, message);
      });
  ~Ending() { KV_GameManager::OnGameOver.Remove(token); }
};

// The message is found by position, as the second child of the "Game Over" object, so reordering
// those children breaks this lookup.
std::string InfoText() {
  return engine::GameObject::Find("Game Over")
      ->GetTransform()
      .GetChild(1)
      ->GetGameObject()
      .GetComponent<engine::Text>()
      ->GetText();
}

}  // namespace

class KnifeEndingTest : public KnifeTest {
 protected:
  // The wait goes on while the time scale is 0, so the seconds given here count against the pause
  // quota although game time stands still.
  void Pause(double realSeconds) {
    ASSERT_TRUE(Autoplay::TapNamed(Input(), "Pause Button"));
    Frames(2);
    Engine().RunSeconds(realSeconds);
  }
  void Resume() {
    ASSERT_TRUE(Autoplay::TapNamed(Input(), "Play Button"));
    Frames(3);
  }
};

TEST_F(KnifeEndingTest, ThreeMissesEndTheGameWithTheScoreShown) {
  // A leftover 99 shows that the 0 expected at the end was really written.
  engine::Prefs::SetInt(Shell::Keys::kPreviousGameScore, 99);
  Enter(Config("[" + StillSet("Rectangle") + "]"));
  RunToFirstKnife();
  Ending ending;
  std::vector<int> lives;
  auto token = KV_GameManager::OnLifeUpdate.Add([&](int left) { lives.push_back(left); });
  // The scene check guards Throw, which dereferences the scene's controls and would find none
  // after the hand-back.
  for (int miss = 0; miss < 3 && ActiveScene() == "knife"; ++miss) Throw();
  KV_GameManager::OnLifeUpdate.Remove(token);
  EXPECT_EQ(lives, (std::vector<int>{2, 1, 0}));
  ASSERT_EQ(ending.seen.size(), 1u);
  EXPECT_EQ(ending.seen[0].first, KV_GameOverCondition::OutOfLives);
  EXPECT_EQ(ending.seen[0].second, "You lost all lives");
  Frames(1);
  EXPECT_EQ(ActiveScene(), Shell::Scenes::kHandBack);
  EXPECT_EQ(handBacks, 1);
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), 0);
}

TEST_F(KnifeEndingTest, TheCountdownEndsATimedGameOneSecondAfterItShowedOne) {
  Enter(Config("[" + StillSet("Circle") + "]", 3, true, 3));
  std::vector<int> shown;
  // Attached before the first knife is ready, so that the opening 3 is not missed.
  auto token =
      KV_GameManager::OnUpdateGameTimer.Add([&](int seconds, bool) { shown.push_back(seconds); });
  RunToFirstKnife();
  Throw();  // two fruits: 10 + 20
  Ending ending;
  std::string info;
  // The text is read inside the event, while the game's scene still exists; after the hand-back
  // there would be no object to find.
  auto read = KV_GameManager::OnGameOver.Add(
      [&](KV_GameOverCondition, const std::string&) { info = InfoText(); });
  EXPECT_TRUE(RunUntilHandBack(4));
  KV_GameManager::OnUpdateGameTimer.Remove(token);
  KV_GameManager::OnGameOver.Remove(read);
  // No 0 is announced: the game ends when the second that began with 1 is over.
  EXPECT_EQ(shown, (std::vector<int>{3, 2, 1}));
  ASSERT_EQ(ending.seen.size(), 1u);
  EXPECT_EQ(ending.seen[0].first, KV_GameOverCondition::PlayTimeExceeds);
  EXPECT_EQ(info, "You ran out of time");
  EXPECT_EQ(handBacks, 1);
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), 30);
}

TEST_F(KnifeEndingTest, PausesTogetherLongerThanTheQuotaEndTheGame) {
  Enter(Config("[" + StillSet("Circle") + "]"));
  RunToFirstKnife();
  Ending ending;
  Pause(4.2);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_TRUE(Manager().IsGamePaused);
  TapAt(0.5f);
  Frames(3);
  EXPECT_TRUE(Controls().IsKnifeReady()) << "a tap while paused throws nothing";
  Resume();
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_FALSE(Manager().IsGamePaused);
  // Pauses add up. Neither 4.2 seconds alone ends the game, but 4.2 + 4.2 + 1.5 makes 9.9, and the
  // third pause runs the quota out within the next 1.5 seconds.
  Pause(4.2);
  Resume();
  EXPECT_TRUE(ending.seen.empty());
  Pause(1.5);
  EXPECT_TRUE(ending.seen.empty()) << "two seconds of quota were left";
  EXPECT_TRUE(RunUntilHandBack(1.5));
  ASSERT_EQ(ending.seen.size(), 1u);
  EXPECT_EQ(ending.seen[0].first, KV_GameOverCondition::PauseTimerExceeds);
  EXPECT_EQ(ending.seen[0].second, "Pause timer limit exceeded");
  EXPECT_EQ(handBacks, 1);
  // The game ended while paused, and the hand-back scene of this fixture only counts its entries,
  // so the clock must have been set going by the time the scene changed.
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

// The first three cases are timed games of 2 seconds, so the countdown can end them even with no
// playable set. The last is cut off JSON whose settings cannot be read, yet it too must hand back
// within 5 seconds.
TEST_F(KnifeEndingTest, ABadConfigurationIsLoggedAndTheGameStillHandsBack) {
  struct Case {
    const char* input;
    std::string configuration;
    const char* error;
  } cases[] = {
      {"no fruit sets", Config("[]", 3, true, 2), "no fruit sets"},
      {"a set without turns",
       Config(R"([{"Rotation": [], "Duration": 1, "RotationStyle": "Out", "Shape": "Star"}])", 3,
              true, 2),
       "no turns listed"},
      {"an unknown rotation style",
       Config(R"([{"Rotation": [90], "Duration": 1, "RotationStyle": "Wobbly", "Shape": "Star"}])",
              3, true, 2),
       "unknown rotation style \"Wobbly\""},
      {"not JSON", "{\"Lives\": ", "could not be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    RestartEngine();
    // Clearing the log ensures that the error found below comes from this case and not from an
    // earlier one.
    engine::Log::Clear();
    Enter(c.configuration);
    EXPECT_TRUE(RunUntilHandBack(5));
    EXPECT_EQ(handBacks, 1);
    EXPECT_TRUE(Logged(c.error));
  }
}
