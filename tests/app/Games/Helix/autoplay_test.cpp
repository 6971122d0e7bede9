// The autoplay driver plays a match through input alone, scores, and hands back.
#include "app/Autoplay/AutoplayDriver.h"
#include "app/Autoplay/HelixAutoplay.h"
#include "tests/app/Games/Helix/HelixTest.h"

using namespace helix_testing;

// Registers a driver for the "jump" scene and steps it before each engine frame, so that its input
// is there when the frame runs. The loop ends at the hand-back scene or after 3600 frames.
class HelixAutoplayTest : public HelixTest {};

TEST_F(HelixAutoplayTest, PlaysFromTheMenuToTheHandBackAndScores) {
  Autoplay::AutoplayDriver::Register("jump", [](engine::InputState& input, double seconds) {
    return std::make_unique<Autoplay::HelixAutoplay>(input, seconds);
  });
  Enter();
  auto driver = Autoplay::AutoplayDriver::For("jump", Engine().GetInput(), 40);
  int best = 0;
  for (int frame = 0; frame < 60 * 60 && ActiveScene() != Shell::Scenes::kHandBack; ++frame) {
    driver->Step();
    Engine().Step();
    // The best score is sampled along the way, only while the game's own scene is active.
    if (ActiveScene() == "jump") best = std::max(best, mc::score());
  }
  ASSERT_EQ(ActiveScene(), Shell::Scenes::kHandBack);
  EXPECT_GE(best, 5);
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), mc::score());
}
