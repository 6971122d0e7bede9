// Passing layers scores with the streak; a high streak smashes; "Fail" ends the run unless
// smashed through; "Finish" carries the score into the next level.
#include "app/Autoplay/ControlTaps.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "tests/app/Games/Helix/HelixTest.h"

using namespace helix_testing;
using engine::Prefs;

// Drives the ball through landings, passes, failures and finishes by calling the fixture's
// helpers, then compares the running score with what reaches the store. Touch reports a collision
// directly and DropBelow makes one layer count as passed, so no test waits for a real fall. Streak
// and layer index are public fields, and tests set them to reach a case quickly. Menus are clicked
// through their handlers, except where a test needs real taps. The score tests enter in the
// constructor, while the match test fills the store before entering.
class HelixScoreTest : public HelixTest {
 protected:
  HelixScoreTest() { Enter(); }
  // The first layer after the start that holds a "Fail" piece.
  int LayerWithFail() {
    // The bound leaves out the last platform, which is the finish, and counting from 1 leaves out
    // the start.
    for (int i = 1; i + 1 < static_cast<int>(Tower().platforms.size()); ++i) {
      for (engine::Transform* child : Layer(i).GetTransform().Children()) {
        if (child->GetGameObject().CompareTag("Fail")) return i;
      }
    }
    throw std::logic_error("no layer with a Fail piece");
  }
  static bool ShowsText(const std::string& text) {
    for (auto* label : engine::FindObjectsOfType<engine::Text>()) {
      if (label->GetText() == text) return true;
    }
    return false;
  }
};

TEST_F(HelixScoreTest, AStreakOfDropsGrowsThePointsAndTheNextLandingSmashes) {
  Touch(PieceOf(0));
  // Points for each pass in turn: the total runs 1, 2, 4, 7 while the streak grows to 4.
  const int awarded[] = {1, 1, 2, 3};
  int total = 0;
  for (int layer = 0; layer < 4; ++layer) {
    DropBelow(layer);
    total += awarded[layer];
    EXPECT_EQ(mc::score(), total) << "after layer " << layer;
  }
  EXPECT_EQ(Ball().scoreInRow, 4);
  EXPECT_TRUE(ShowsText("Awesome!"));  // the 3-point pass met the streak of 3 x 0 + 3
  EXPECT_EQ(Ball().currentPlayformId, 4);

  // Taken before the touch, because the smashed piece leaves its layer and a later lookup would
  // return another one.
  engine::GameObject& landed = PieceOf(4);
  Touch(landed);
  // The landing pays the streak of 4 on top of 7, making 11, and moves the ball's layer on as a
  // pass would.
  EXPECT_EQ(mc::score(), total + 4);
  EXPECT_EQ(Ball().currentPlayformId, 5);
  // The streak starts again at 1, not 0, since the smashed layer itself counts.
  EXPECT_EQ(Ball().scoreInRow, 1);
  EXPECT_EQ(landed.GetComponent<engine::MeshRenderer>()->SharedMaterial(), Ball().mcMat);
  EXPECT_EQ(landed.GetTransform().GetParent(), nullptr);  // broken off the layer
  Engine().RunSeconds(1.1);
  EXPECT_FALSE(Layer(4).ActiveSelf());
}

TEST_F(HelixScoreTest, FailEndsTheRunAtTheThresholdAndSmashesAboveIt) {
  const int layer = LayerWithFail();
  struct Case {
    int streak;
    bool fails;
  };
  // The two sides of the limit: a streak of 3 still fails, 4 smashes through.
  for (const Case c : {Case{3, true}, Case{4, false}}) {
    SCOPED_TRACE(c.streak);
    RestartEngine();
    Enter();
    // Moves the ball's index straight to the layer, so that no passes are scored on the way and
    // the total starts at 0.
    Ball().currentPlayformId = layer;
    Ball().scoreInRow = c.streak;
    Touch(PieceOf(layer, "Fail"));
    EXPECT_EQ(Ball().isActive, !c.fails);
    EXPECT_EQ(Base::IsGameInit(), !c.fails);
    EXPECT_EQ(mc::score(), c.fails ? 0 : 1);  // a smashed "Fail" piece pays L + 1 only
    EXPECT_EQ(Ball().currentPlayformId, c.fails ? layer : layer + 1);
  }
}

TEST_F(HelixScoreTest, AFailedRunHandsItsTotalBackAfterASecondAndStartsOverNextTime) {
  // Lower than the 2 points about to be made, so the best score has to be replaced.
  Prefs::SetInt(Keys::kBestScore, 1);
  Touch(PieceOf(0));
  DropBelow(0);
  DropBelow(1);
  ASSERT_EQ(mc::score(), 2);
  // Clears the streak that the two drops built up, so that the touch is a plain failure.
  Ball().scoreInRow = 0;
  Touch(PieceOf(LayerWithFail(), "Fail"));
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs::GetInt(Keys::kCurrentLevel, -1), 0);
  EXPECT_EQ(Prefs::GetInt(Keys::kCurrentScore, -1), 0);
  EXPECT_TRUE(Ball().GetComponent<engine::Rigidbody>()->IsKinematic());
  // Still in the game after 0.9 seconds and gone by 1.2, which brackets the one-second delay.
  Engine().RunSeconds(0.9);
  EXPECT_EQ(ActiveScene(), "jump");
  ASSERT_TRUE(RunUntilHandBack(0.3));
  EXPECT_EQ(Prefs::GetInt(Shell::Keys::kPreviousGameScore), 2);
  EXPECT_EQ(Prefs::GetInt(Keys::kBestScore), 2);
}

TEST_F(HelixScoreTest, TheFailMenuShowsTheTruncatedShareOfTheTowerPassed) {
  ASSERT_EQ(Tower().platforms.size(), 11u);  // ten layers and the finish
  const int layer = LayerWithFail();
  Ball().scoreInRow = 0;
  Touch(PieceOf(layer, "Fail"));
  // Changed after the failure but before the menu appears, so the share must be worked out when
  // the menu opens: 7 of 10 gives 70.
  Ball().currentPlayformId = 7;  // 7 of the 10 steps: 70, and 2 of 3 would show 66
  const engine::Ref<engine::GameObject> menu = Ball().restartMenu;
  const engine::Ref<engine::Text> label = Ball().restartPercentage;
  ASSERT_TRUE(Engine().RunUntil([&] { return menu->ActiveSelf(); }, 1.1));
  EXPECT_EQ(label->GetText(), "70% Completed!");
  EXPECT_TRUE(label->GetGameObject().ActiveSelf());
}

TEST_F(HelixScoreTest, FinishCarriesTheScoreIntoTheNextLevel) {
  Touch(PieceOf(0));
  DropBelow(0);
  // The finish is the last entry in the list of platforms.
  const int last = static_cast<int>(Tower().platforms.size()) - 1;
  Touch(PieceOf(last, "Finish"));
  EXPECT_EQ(Prefs::GetInt(Keys::kCurrentScore), 1);
  EXPECT_FALSE(Base::IsGameInit());
  EXPECT_TRUE(Ball().winMenu->ActiveSelf());
  // Levels are stored from 0 but shown from 1: the level just passed is stored as 0 and shown as
  // 1, and the next is stored as 1 and shown as "2".
  EXPECT_EQ(Ball().levelText->GetText(), "Level 1 passed");
  EXPECT_EQ(Prefs::GetInt(Keys::kCurrentLevel), 1);
  // Both levels run in a scene called "jump", so the name can't prove a reload; the old ball's
  // reference turning false does.
  const engine::Ref<engine::GameObject> oldBall = &Ball().GetGameObject();
  Engine().RunSeconds(1.6);
  EXPECT_FALSE(oldBall);
  EXPECT_EQ(ActiveScene(), "jump");
  EXPECT_EQ(Base::currentLevel(), 1);
  // The point from the first level survives the reload, unlike in a match newly entered.
  EXPECT_EQ(mc::score(), 1);
  EXPECT_EQ(Ball().levelFrom->GetText(), "2");
  EXPECT_TRUE(Base::IsGameInit());
}

TEST_F(HelixScoreTest, PauseThenExitHandsTheScoreBackAtOnce) {
  Touch(PieceOf(0));
  DropBelow(0);
  Click("Menu");
  Click("Pause");
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_TRUE(Ball().resumeMenu->ActiveSelf());
  Click("Pause Menu/Resume");
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_FALSE(Ball().resumeMenu->ActiveSelf());
  // Pauses again, so that the exit has to work while game time stands still.
  Click("Pause");
  Click("Pause Menu/Exit");
  ASSERT_TRUE(RunUntilHandBack(0.1));
  EXPECT_EQ(Prefs::GetInt(Shell::Keys::kPreviousGameScore), 1);
}

// Taps through input, as a player would: a menu drawn under another takes no tap. The pause can
// come just before the finish (in the same frame) or while "Level 1 passed" shows.
TEST_F(HelixScoreTest, APauseAroundTheLevelPassedStillLeavesThroughExit) {
  for (const bool pauseFirst : {true, false}) {
    SCOPED_TRACE(pauseFirst ? "paused, then the finish" : "the finish, then paused");
    RestartEngine();
    Enter();
    Touch(PieceOf(0));
    DropBelow(0);
    Click("Menu");
    const int last = static_cast<int>(Tower().platforms.size()) - 1;
    // Called directly because a tap needs a frame to be handled, and here the pause and the finish
    // must fall into the same frame.
    if (pauseFirst) Tower().Pause();
    Touch(PieceOf(last, "Finish"));
    Frames(1);
    ASSERT_TRUE(Ball().winMenu->ActiveSelf());
    if (!pauseFirst) {
      // A real tap reaches only what lies on top, so it fails if the level-passed menu covers the
      // button; invoking the handler would hide that.
      Autoplay::TapNamed(Engine().GetInput(), "Pause");
      Frames(2);
    }
    // Time is stopped in both orders, so leaving may not depend on the pause being lifted first.
    ASSERT_EQ(engine::Time::TimeScale(), 0);
    Autoplay::TapNamed(Engine().GetInput(), "Exit");
    ASSERT_TRUE(RunUntilHandBack(0.5));
    EXPECT_EQ(Prefs::GetInt(Shell::Keys::kPreviousGameScore), 1);
  }
}

// A match entered from the portal counts only its own points; the level reached stays.
class HelixMatchTest : public HelixTest {};

TEST_F(HelixMatchTest, ANewMatchStartsFromNothingWhileTheLevelStays) {
  // Stored before Enter, as if left by an earlier match; the score must be dropped and the level
  // kept.
  Prefs::SetInt(Keys::kCurrentScore, 300);
  Prefs::SetInt(Keys::kCurrentLevel, 2);
  Enter();
  EXPECT_EQ(mc::score(), 0);
  EXPECT_EQ(Base::currentLevel(), 2);
  // The old 300 must be overwritten in the store too, or it could come back with the next level.
  EXPECT_EQ(Prefs::GetInt(Keys::kCurrentScore, -1), 0);
}
