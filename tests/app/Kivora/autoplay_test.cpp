// The driver plays through taps alone, clears sets, and every match ends in one hand-back of
// the score it made.
#include "app/Autoplay/KnifeAutoplay.h"
#include "engine/prefs/Prefs.h"
#include "tests/app/Kivora/KnifeTest.h"

using namespace knife_testing;

class KnifeAutoplayTest : public KnifeTest {
 protected:
  // Plays until the hand-back or the time is up; the highest score and set seen on the way.
  void Play(double playSeconds, double seconds) {
    Autoplay::KnifeAutoplay driver(Input(), playSeconds);
    for (int frame = 0; frame < 60 * seconds && ActiveScene() == "knife"; ++frame) {
      driver.Step();
      Engine().Step();
      if (ActiveScene() != "knife") break;
      best = std::max(best, Manager().ScoreData().PlayerScore);
      sets = std::max(sets, Manager().CurrentLevel());
    }
  }
  int best = 0;
  int sets = 0;
};

TEST_F(KnifeAutoplayTest, ClearsSetsAndHandsTheScoreBackOnce) {
  Enter();
  Play(Autoplay::AutoplayDriver::kUnlimited, 200);
  EXPECT_EQ(ActiveScene(), Shell::Scenes::kHandBack);
  EXPECT_EQ(handBacks, 1);
  EXPECT_GE(sets, 4) << "three sets cleared or more";
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), best);
}

TEST_F(KnifeAutoplayTest, OutOfPlayTimeItThrowsIntoTheGapsUntilTheLivesAreGone) {
  Enter();
  std::vector<KV_GameOverCondition> endings;
  auto token = KV_GameManager::OnGameOver.Add(
      [&](KV_GameOverCondition condition, const std::string&) { endings.push_back(condition); });
  Play(8, 20);
  KV_GameManager::OnGameOver.Remove(token);
  EXPECT_EQ(ActiveScene(), Shell::Scenes::kHandBack);
  EXPECT_EQ(endings, std::vector<KV_GameOverCondition>{KV_GameOverCondition::OutOfLives});
  EXPECT_GT(best, 0);
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), best);
}
