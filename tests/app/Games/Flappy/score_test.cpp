// Gaps score ten each while playing and nothing otherwise; the digits show what they must.
#include "app/Games/Flappy/FScoreManagerScript.h"
#include "app/Games/Flappy/FlappyLettering.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/app/Games/Flappy/FlappyTest.h"

using namespace flappy_testing;
using engine::Prefs;
namespace Keys = Shell::Keys;

// Puts gaps and pipes on the bird, or writes the score directly, and reads the result back from
// the digit sprites, the shared score and the stored last score. The scores are static members, so
// a test can set them without going through the display. The fixture enters the scene but leaves
// it in the intro; tests that need play call StartRun themselves.
class FlappyScoreTest : public FlappyTest {
 protected:
  FlappyScoreTest() { Enter(); }

  // What the display shows, hundreds to units, "" for a hidden place.
  static std::string Shown(const ScoreManagerScript& display) {
    // A sprite's index in this list is the digit it stands for, so the list must run from 0 to 9
    // in order.
    const auto digits = Games::Flappy::FlappyLettering::Digits();
    std::string shown;
    for (const auto& place : {display.Hundreds, display.Tens, display.Units}) {
      if (!place->IsEnabled()) continue;
      const auto found = std::find(digits.begin(), digits.end(), place->GetSprite());
      // A visible place with a sprite from outside the list reads as '?', which makes the
      // comparison fail instead of being skipped.
      shown += found == digits.end() ? '?' : static_cast<char>('0' + (found - digits.begin()));
    }
    return shown;
  }
  static ScoreManagerScript& Display() {
    return *engine::GameObject::Find("Score")->GetComponent<ScoreManagerScript>();
  }
};

TEST_F(FlappyScoreTest, ThreeGapsScoreThirtyShownAsThreeAndZero) {
  StartRun();
  EXPECT_EQ(Shown(Display()), "0");
  for (int gap = 0; gap < 3; ++gap) {
    // The delay keeps the gap in place for the two frames in which the bird has to meet it; each
    // gap pays 10 once, giving 30.
    engine::Destroy(&PlaceAtBird("Pipeblank"), 0.1f);
    Frames(2);
  }
  EXPECT_EQ(ScoreManagerScript::Score, 30);
  EXPECT_EQ(State(), GameStateBR::Playing);
  EXPECT_EQ(Shown(Display()), "30");
}

TEST_F(FlappyScoreTest, ThePlacesInUseShowAndTheOthersHide) {
  struct Case {
    int score;
    const char* shown;
  } cases[] = {
      {0, "0"},     {7, "7"},     {10, "10"},   {99, "99"},
      {100, "100"}, {305, "305"}, {999, "999"}, {1000, "999"},  // three digits go no further
      {20, "20"},   {3, "3"},  // a fresh run counts up from low again
  };
  // All cases share one display, so the order matters: 20 after 1000 proves that the hundreds hide
  // again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    ScoreManagerScript::Score = c.score;
    // The display picks up the new score when a frame runs, not when the value is written.
    Frames(1);
    EXPECT_EQ(Shown(Display()), c.shown);
  }
}

TEST_F(FlappyScoreTest, TheCopyOfTheDisplayShowsItsOwnScore) {
  engine::GameObject* object = engine::GameObject::Create("Other Score");
  auto* copy = object->AddComponent<Games::Flappy::FScoreManagerScript>();
  // The component is made bare here, so its digits and its three places have to be filled in
  // before the first frame runs.
  copy->numberSprites = Games::Flappy::FlappyLettering::Digits();
  for (auto* place : {&copy->Hundreds, &copy->Tens, &copy->Units}) {
    *place = engine::GameObject::Create("Place")->AddComponent<engine::SpriteRenderer>();
  }
  // Two different values show that the classes keep separate scores; a shared one would make both
  // displays agree.
  Games::Flappy::FScoreManagerScript::Score = 42;
  ScoreManagerScript::Score = 7;
  Frames(2);
  EXPECT_EQ(Shown(*copy), "42");
  EXPECT_EQ(Shown(Display()), "7");
}

TEST_F(FlappyScoreTest, PipesAndGapsOutsidePlayCountForNothing) {
  // A recognisable value, so that an unwanted write of the last score during the intro would show.
  Prefs::SetInt(Keys::kPreviousGameScore, 9);
  ScoreManagerScript::Score = 20;
  for (const char* tag : {"Pipe", "Pipeblank"}) engine::Destroy(&PlaceAtBird(tag), 0.1f);
  Frames(3);
  EXPECT_EQ(State(), GameStateBR::Intro);
  EXPECT_EQ(ScoreManagerScript::Score, 20);
  EXPECT_FALSE(BirdScript().DeathGUI->ActiveSelf());
  EXPECT_EQ(Prefs::GetInt(Keys::kPreviousGameScore), 9);

  // Starting clears the 20 set above, so the single gap that follows leaves exactly 10.
  StartRun();
  engine::Destroy(&PlaceAtBird("Pipeblank"), 0.1f);
  Frames(2);
  PlaceAtBird("Pipe");
  Frames(2);
  ASSERT_EQ(State(), GameStateBR::Dead);
  ASSERT_EQ(Prefs::GetInt(Keys::kPreviousGameScore), 10);
  // After death the gap may not add to the 10, and the pipe may not store a result again.
  for (const char* tag : {"Pipeblank", "Pipe"}) engine::Destroy(&PlaceAtBird(tag), 0.1f);
  Frames(3);
  EXPECT_EQ(ScoreManagerScript::Score, 10);
  EXPECT_EQ(Prefs::GetInt(Keys::kPreviousGameScore), 10);
}
