// A pipe or the floor ends the run: the score is stored, the death overlay shows and the
// hand-back follows, unless the restart button is touched first.
#include <functional>

#include "engine/render/SpriteRenderer.h"
#include "tests/app/Games/Flappy/FlappyTest.h"

using namespace flappy_testing;
using engine::Prefs;
namespace Keys = Shell::Keys;

class FlappyDeathTest : public FlappyTest {
 protected:
  // A run that scored one gap and died on a pipe.
  void DieWithTen() {
    Enter();
    StartRun();
    engine::Destroy(&PlaceAtBird("Pipeblank"), 0.1f);
    Frames(2);
    PlaceAtBird("Pipe");
    ASSERT_TRUE(Engine().RunUntil([] { return State() == GameStateBR::Dead; }, 0.1));
    // The bird died in the frame's one physics step.
    handBackDue_ = Engine().GetTime().fixedTime + Games::Flappy::FlappyScript::kHandBackDelay;
  }
  // Steps up to the frame before the one in which the hand-back falls due.
  void RunToTheLastMoment() {
    while (Engine().GetTime().time + Engine().Options().frameTime < handBackDue_) Frames(1);
  }
  double handBackDue_ = 0;

  engine::Vector2 RestartButtonOnScreen() {
    return OnScreen(BirdScript().restartButtonGameCollider->GetTransform().Position());
  }
};

TEST_F(FlappyDeathTest, APipeOrTheFloorEndsTheRunAndHandsTheScoreBack) {
  struct Case {
    const char* death;
    bool scoreAGap;
    std::function<void()> meet;  // what the bird runs into
    int stored;
  } cases[] = {
      {"pipe", true, [] { PlaceAtBird("Pipe"); }, 10},
      {"floor, no more taps", false, [] {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.death);
    RestartEngine();
    Prefs::SetInt(Keys::kPreviousGameScore, 99);
    Enter();
    StartRun();
    if (c.scoreAGap) {
      engine::Destroy(&PlaceAtBird("Pipeblank"), 0.1f);
      Frames(2);
    }
    c.meet();
    ASSERT_TRUE(Engine().RunUntil([] { return State() == GameStateBR::Dead; }, 3));
    EXPECT_EQ(Prefs::GetInt(Keys::kPreviousGameScore), c.stored);
    EXPECT_TRUE(BirdScript().DeathGUI->ActiveSelf());
    const float x = Bird().GetTransform().Position().x;
    Engine().RunSeconds(0.9);
    EXPECT_EQ(ActiveScene(), "flappy");  // the restart button's moment
    EXPECT_EQ(Bird().GetTransform().Position().x, x) << "a dead bird flies no further";
    EXPECT_TRUE(RunUntilHandBack(0.2));
    EXPECT_EQ(Prefs::GetInt(Keys::kPreviousGameScore), c.stored);
  }
}

TEST_F(FlappyDeathTest, TapsAwayFromTheRestartButtonDoNothing) {
  DieWithTen();
  const engine::Vector2 button = RestartButtonOnScreen();
  for (const engine::Vector2 away :
       {engine::Vector2{button.x, button.y + 120}, engine::Vector2{button.x - 200, button.y}}) {
    Input().PointerDown(away);
    Input().PointerUp(away);
    Frames(3);
  }
  EXPECT_EQ(State(), GameStateBR::Dead);
  EXPECT_TRUE(RunUntilHandBack(1));
}

TEST_F(FlappyDeathTest, TheRestartButtonBeginsAFreshRunInsteadOfTheHandBack) {
  const auto finger = [](engine::InputState& in, engine::Vector2 at) { in.BeginTouch(0, at); };
  const auto mouse = [](engine::InputState& in, engine::Vector2 at) { in.PressMouse(0, at); };
  struct Case {
    const char* contact;
    std::function<void(engine::InputState&, engine::Vector2)> touch;
    bool atTheLastMoment;
  } cases[] = {
      {"one finger at once", finger, false},
      {"mouse press at once", mouse, false},
      {"mouse press as the hand-back falls due", mouse, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contact);
    RestartEngine();
    DieWithTen();
    if (c.atTheLastMoment) RunToTheLastMoment();
    const engine::Ref<engine::GameObject> deadBird = &Bird();
    c.touch(Input(), RestartButtonOnScreen());
    Frames(1);
    EXPECT_EQ(State(), GameStateBR::Intro);
    Frames(3);
    ASSERT_EQ(ActiveScene(), "flappy");
    EXPECT_FALSE(deadBird);
    EXPECT_EQ(State(), GameStateBR::Intro);
    EXPECT_TRUE(BirdScript().IntroGUI->ActiveSelf());
    EXPECT_FALSE(BirdScript().DeathGUI->ActiveSelf());
    Engine().RunSeconds(2);
    EXPECT_EQ(ActiveScene(), "flappy");
    EXPECT_EQ(State(), GameStateBR::Intro);
    EXPECT_EQ(Prefs::GetInt(Keys::kPreviousGameScore), 10);  // stored when the bird died
  }
}

// The touch goes to the collider the player sees there: a pipe behind the button leaves it the
// touch, a panel drawn over it takes the touch itself.
TEST_F(FlappyDeathTest, TheTouchGoesToTheColliderDrawnInFrontAtThatPoint) {
  struct Case {
    const char* lying;
    int order;  // against the button's
    bool restarts;
  } cases[] = {{"a pipe behind", -1, true}, {"a panel in front", 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lying);
    RestartEngine();
    DieWithTen();
    const auto& button = *BirdScript().restartButtonGameCollider;
    engine::GameObject& other = *engine::GameObject::Create("Other");
    other.GetTransform().SetPosition(button.GetTransform().Position());
    other.AddComponent<engine::SpriteRenderer>()->SetSortingOrder(
        button.GetComponent<engine::SpriteRenderer>()->SortingOrder() + c.order);
    other.AddComponent<engine::BoxCollider2D>()->SetSize({3, 3});
    Frames(1);
    Input().PressMouse(0, RestartButtonOnScreen());
    Frames(1);
    EXPECT_EQ(State(), c.restarts ? GameStateBR::Intro : GameStateBR::Dead);
  }
}
