// Points, combos by knife, the juice and time bonus of a cleared set, what follows the last set
// and the score record's text form.
#include "app/Kivora/GameData/ScoreData.h"
#include "tests/app/Kivora/KnifeTest.h"

using namespace knife_testing;

namespace {

// Records the points shown for each cut while it is in scope. The handler keeps a pointer to this
// object, so an instance must stay where it was built.
struct Earned {
  // Declared before the token so that the list already exists when the handler is added.
  std::vector<int> points;
  engine::EventToken token = KV_GameManager::OnDisplayEarnedScore.Add(
      [this](int score, engine::Vector2) { points.push_back(score); });
  // The event is static and outlives the test, so the handler has to be taken off before the list
  // it writes to is gone.
  ~Earned() { KV_GameManager::OnDisplayEarnedScore.Remove(token); }
};

}  // namespace

class KnifeScoreTest : public KnifeTest {};

TEST_F(KnifeScoreTest, EachThrowCountsItsOwnCutsWhateverOtherKnivesDo) {
  struct Step {
    const char* knife;
    bool exits;  // the knife leaves through the exit area after this cut
  };
  // A first cut pays 10 and the next cut of the same throw pays 20. The count is kept by knife
  // name and starts anew once that knife has left, so two knives in flight each earn 10 and then
  // 20.
  struct Case {
    const char* story;
    std::vector<Step> steps;
    std::vector<int> points;
    int lives;
  } cases[] = {
      {"one knife through two fruits", {{"Knife 1", false}, {"Knife 1", true}}, {10, 20}, 3},
      {"the same knife thrown again starts anew",
       {{"Knife 1", true}, {"Knife 1", false}, {"Knife 1", true}}, {10, 10, 20}, 3},
      {"a second knife cuts while the first still flies",
       {{"Knife 1", false}, {"Knife 2", false}, {"Knife 1", true}, {"Knife 2", true}},
       {10, 10, 20, 20}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    // Each case needs its own engine, or the score, lives and cut counts of the case before would
    // carry over.
    RestartEngine();
    Enter(Config("[" + StillSet("Circle") + "]"));
    RunToFirstKnife();
    // Subscribed only once the first knife is ready, so points shown during the warm-up stay out
    // of the list. It goes out of scope at the end of the case, before the next restart.
    Earned earned;
    for (const Step& step : c.steps) {
      Manager().AddScore({0, 0}, step.knife);
      // Leaving closes the throw. Since the knife has cut at least once by then, its exit costs no
      // life and all three remain.
      if (step.exits) Manager().KnifeOutOfBounds(step.knife);
    }
    EXPECT_EQ(earned.points, c.points);
    EXPECT_EQ(Manager().Lives(), c.lives) << "no knife that cut anything costs a life";
  }
}

TEST_F(KnifeScoreTest, AClearedSetPaysTheJuiceAndTimeBonusAndTheNextSetFollows) {
  // One set of still fruit with 3 lives, a 60 second clock and 5 seconds of bonus time. The same
  // set comes round again after the clear.
  Enter(Config("[" + StillSet("Circle") + "]", 3, true, 60, 5));
  RunToFirstKnife();
  EXPECT_EQ(Level().GetBlender()._juiceBlockIndex, 0) << "the warm-up cuts fill nothing";
  EXPECT_EQ(Manager().ScoreData().PlayerScore, 0);
  std::vector<std::pair<int, bool>> timer;
  auto token = KV_GameManager::OnUpdateGameTimer.Add(
      [&](int seconds, bool bonus) { timer.emplace_back(seconds, bonus); });
  CutTheSet();
  // Eight fruits at 10 points each, so no cut here earned a combo.
  EXPECT_EQ(Manager().ScoreData().PlayerScore, 80);
  EXPECT_FALSE(Controls().IsKnifeReady());
  // The waits add up from the moment of the clear: 0.85, 0.95, 1.05, 1.7 and 2.6 seconds. Changing
  // one of them shifts every later check.
  Engine().RunSeconds(0.85);
  EXPECT_EQ(Manager().ScoreData().PlayerScore, 80) << "the bonus is paid after nine ticks";
  Engine().RunSeconds(0.1);
  // The juice bonus adds 50 to the 80 already earned.
  EXPECT_EQ(Manager().ScoreData().PlayerScore, 130);
  ASSERT_FALSE(timer.empty());
  // The 60 seconds of the clock plus the bonus of 5, with the flag marking the update as a bonus
  // rather than an ordinary tick.
  EXPECT_EQ(timer.back(), std::make_pair(65, true));
  EXPECT_TRUE(ShownFruits().empty());
  Engine().RunSeconds(0.1);
  EXPECT_EQ(ShownFruits().size(), 8u) << "the next set, a second after the clear";
  EXPECT_EQ(Level().GetBlender()._juiceBlockIndex, 0) << "and the blender emptied";
  // The fruits come before the knife, so there is a short stretch in which the set is shown but
  // nothing can be thrown.
  EXPECT_FALSE(Controls().IsKnifeReady());
  Engine().RunSeconds(0.65);
  EXPECT_TRUE(Controls().IsKnifeReady()) << "its knife 0.6 s later";
  auto* juice = engine::GameObject::Find("Juice Bonus");
  ASSERT_TRUE(juice);
  EXPECT_EQ(juice->GetComponent<engine::Text>()->GetText(), "+50");
  ASSERT_TRUE(engine::GameObject::Find("Juice Cup"));
  Engine().RunSeconds(0.9);
  EXPECT_FALSE(engine::GameObject::Find("Juice Cup")) << "gone toward x = 4 by 2.5 s";
  KV_GameManager::OnUpdateGameTimer.Remove(token);
}

TEST_F(KnifeScoreTest, AfterTheLastSetTheSetsStartOverWhileLivesAndTimeLast) {
  Enter(Config("[" + StillSet("Circle") + ", " + StillSet("Star") + "]"));
  std::vector<std::string> holders;
  // Three rounds over two sets, so that the last one shows the wrap back to the first holder.
  for (int set = 0; set < 3; ++set) {
    RunToFirstKnife();
    holders.push_back(Level().CurrentHolder()->GetName());
    CutTheSet();
    // The next set appears a second after the clear. The wait lets it arrive before the next round
    // asks for its knife.
    Engine().RunSeconds(1.0);
  }
  EXPECT_EQ(holders, (std::vector<std::string>{"Holder Circle", "Holder Star", "Holder Circle"}));
  // The level goes up by one with each cleared set and does not wrap with the list, so three
  // clears lead from 1 to 4.
  EXPECT_EQ(Manager().CurrentLevel(), 4);
  EXPECT_EQ(ActiveScene(), "knife");
}

TEST(KnifeScoreDataTest, TheTextFormListsEveryFieldInOrder) {
  using namespace std::chrono;
  // Level, lives and game level are left unset on purpose, and the text must still list them as 0.
  Kivora::GameData::ScoreData data;
  data.SessionID = "kivora-abc";
  data.PlayerScore = 120;
  data.SessionData = "{}";
  data.StartTime = Kivora::GameData::LocalDateTime{local_days{year{2026} / 6 / 15}.time_since_epoch() +
                                                   hours{14} + minutes{5} + seconds{9}};
  // The play lasts 75.5 seconds. The end time drops the half second and prints 14:06:24, while the
  // duration keeps it with seven decimals.
  data.EndTime = data.StartTime + minutes{1} + seconds{15} + milliseconds{500};
  EXPECT_EQ(data.ToString(),
            "Session ID: kivora-abc\nPlayer Score: 120\nPlayer Level: 0\nPlayer Lives: 0\n"
            "Game Level: 0\nGamePlay Start at: 06/15/2026 14:05:09\nGameplay Ends at: "
            "06/15/2026 14:06:24\nPlay Duration: 00:01:15.5000000\n\nData Used for gameplay: {}");
  // A reset puts both times back to the first day of year 1, which makes the duration zero and
  // prints it without decimals. The session id survives.
  data.Reset();
  EXPECT_THAT(data.ToString(), testing::HasSubstr("GamePlay Start at: 01/01/0001 00:00:00"));
  EXPECT_THAT(data.ToString(), testing::HasSubstr("Play Duration: 00:00:00\n"));
  EXPECT_THAT(data.ToString(), testing::HasSubstr("Session ID: kivora-abc"));
}

TEST_F(KnifeScoreTest, TheResultRecordCarriesTheSessionScoreAndEnding) {
  Enter(Config("[" + StillSet("Circle") + "]"));
  RunToFirstKnife();
  Manager().AddScore({0, 0}, "Knife 1");
  const auto result =
      Manager().SubmitResultToPlatformSDK(Manager().SessionData, KV_GameOverCondition::OutOfLives);
  EXPECT_EQ(result.SessionId, Manager().SessionData.SessionId);
  EXPECT_THAT(result.SessionId, testing::StartsWith("test-"));
  EXPECT_EQ(result.Score, 10);
  EXPECT_EQ(result.GameOverCondition, KV_GameOverCondition::OutOfLives);
  // The field holds the name of the data's type, not the level data itself.
  EXPECT_EQ(result.LevelDataConfig, "Kivora.GameData.FruitSliceSessionData+Level[]");
  // The JSON carries the ending as its number, so reordering the enum would change what the
  // platform receives.
  EXPECT_THAT(result.ToString(), testing::HasSubstr("\"GameOverCondition\":3"));
}
