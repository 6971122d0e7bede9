// The autoplay driver plays a match through input alone, scores, and resigns out of time.
#include "app/Autoplay/AutoplayDriver.h"
#include "app/Autoplay/RingsAutoplay.h"
#include "services/Services.h"
#include "tests/app/Games/Rings/RingsTest.h"

using namespace rings_testing;

class RingsAutoplayTest : public RingsTest {
 protected:
  // Registers the factory under the scene's key before a test asks For() for a driver by that
  // name.
  RingsAutoplayTest() {
    Autoplay::AutoplayDriver::Register(std::string(Games::Rings::RingsScene::kKey),
                                       [](engine::InputState& input, double playSeconds) {
                                         return std::make_unique<Autoplay::RingsAutoplay>(
                                             input, playSeconds);
                                       });
  }
};

TEST_F(RingsAutoplayTest, PlaysFromTheStartToTheHandBackAndScores) {
  Enter();
  auto driver = Autoplay::AutoplayDriver::For("rings", Engine().GetInput(), 40);
  ASSERT_NE(driver, nullptr);
  int score = 0;
  // The driver gets 40 s of play and the loop at most 60 s, which leaves 20 s for it to resign and
  // for the scene to change.
  for (int frame = 0; frame < 60 * 60 && ActiveScene() == "rings"; ++frame) {
    driver->Step();
    Engine().Step();
    // Read while the ring scene is still up; the last value kept is the one the stored score has
    // to match.
    if (ActiveScene() == "rings") score = Score();
  }
  ASSERT_EQ(ActiveScene(), Shell::Scenes::kHandBack);
  EXPECT_GE(score, 9);
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), score);
  // One resign event shows that the driver ended the match itself, not a full board or the
  // countdown.
  EXPECT_THAT(services::Services::Current().Journal().Of("Attribution"),
              ::testing::ElementsAre("SendEvent(Tessolo Resign, Tessolo Resign=Tessolo Resign)"));
}
