// The autoplay driver plays through input alone, scores, and ends every match in the hand-back.
#include "app/Autoplay/AutoplayDriver.h"
#include "app/Autoplay/FlappyAutoplay.h"
#include "tests/app/Games/Flappy/FlappyTest.h"

using namespace flappy_testing;
using engine::Prefs;

class FlappyAutoplayTest : public FlappyTest {
 protected:
  FlappyAutoplayTest() {
    // Registered under the scene's key, by which Play() asks for its driver.
    Autoplay::AutoplayDriver::Register(std::string(Games::Flappy::FlappyScene::kKey),
                                       [](engine::InputState& input, double playSeconds) {
                                         return std::make_unique<Autoplay::FlappyAutoplay>(
                                             input, playSeconds);
                                       });
  }
  // Plays until the hand-back or the time is up; the best score seen on the way.
  int Play(double playSeconds, double seconds) {
    auto driver =
        Autoplay::AutoplayDriver::For(Games::Flappy::FlappyScene::kKey, Input(), playSeconds);
    int best = 0;
    // Counts 60 frames to a game second, so a match that never hands back ends the loop and fails
    // the test instead of hanging it.
    for (int frame = 0; frame < 60 * seconds && ActiveScene() == "flappy"; ++frame) {
      // The driver goes first, so the engine sees its input in the same frame.
      driver->Step();
      Engine().Step();
      // The highest value is kept frame by frame, so the result does not depend on what the score
      // holds after the hand-back.
      best = std::max(best, ScoreManagerScript::Score);
    }
    return best;
  }
};

TEST_F(FlappyAutoplayTest, PlaysFromTheIntroToTheHandBackAndScores) {
  // No run can score -1, so the final comparison cannot pass on a value left from before.
  Prefs::SetInt(Shell::Keys::kPreviousGameScore, -1);
  Enter();
  const int best = Play(30, 40);
  EXPECT_EQ(ActiveScene(), Shell::Scenes::kHandBack);
  // A gap is worth ten points.
  EXPECT_GE(best, 50) << "five gaps or more in thirty seconds";
  EXPECT_EQ(Prefs::GetInt(Shell::Keys::kPreviousGameScore), best);
}

TEST_F(FlappyAutoplayTest, OutOfTimeStillInTheIntroItStartsAndFallsToTheHandBack) {
  Enter();
  // With no play time at all the driver must still tap once, since a run has to start before a
  // fall can end it.
  const int best = Play(0, 6);
  EXPECT_EQ(ActiveScene(), Shell::Scenes::kHandBack);
  EXPECT_EQ(best, 0);
  EXPECT_EQ(Prefs::GetInt(Shell::Keys::kPreviousGameScore), 0);
}
