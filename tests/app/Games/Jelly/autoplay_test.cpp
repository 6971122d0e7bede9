// The autoplay driver plays a match through input alone, from the start panel to the hand-back.
#include "app/Autoplay/AutoplayDriver.h"
#include "app/Autoplay/JellyAutoplay.h"
#include "services/Services.h"
#include "tests/app/Games/Jelly/JellyTest.h"

using namespace jelly_testing;

// The fixture registers a driver factory under the jelly scene's key, and the test then asks for a
// driver by that key and steps it ahead of the engine on each frame, so the input it gives is
// there for the frame that follows. The run ends in the hand-back scene, where the stored score
// and the journal's single resign event are checked.
class JellyAutoplayTest : public JellyTest {
 protected:
  JellyAutoplayTest() {
    Autoplay::AutoplayDriver::Register(
        std::string(Games::Jelly::JellyScene::kKey), [](engine::InputState& input, double seconds) {
          return std::make_unique<Autoplay::JellyAutoplay>(input, seconds);
        });
  }
};

TEST_F(JellyAutoplayTest, ItPlaysFromTheStartPanelPastSeveralGatesAndResigns) {
  Enter();
  auto driver = Autoplay::AutoplayDriver::For("jelly", Engine().GetInput(), 10);
  ASSERT_NE(driver, nullptr);
  int score = 0;
  for (int frame = 0; frame < 60 * 15 && ActiveScene() == "jelly"; ++frame) {
    driver->Step();
    Engine().Step();
    // The score manager lives in the jelly scene, so the score is copied only while that scene is
    // active; the last copy is compared with the stored one.
    if (ActiveScene() == "jelly") score = Score().score;
  }
  ASSERT_EQ(ActiveScene(), Shell::Scenes::kHandBack);
  EXPECT_GE(score, 5);
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), score);
  EXPECT_THAT(services::Services::Current().Journal().Of("Attribution"),
              ::testing::ElementsAre("SendEvent(Wobrin Resign, Wobrin Resign=Wobrin Resign)"));
}
