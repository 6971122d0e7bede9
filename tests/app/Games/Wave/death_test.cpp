// Death stops the ball for good; the exit panel's way out resigns and ends the run the same way.
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "services/Services.h"
#include "tests/app/Games/Wave/WaveTest.h"

using namespace wave_testing;
using ::testing::ElementsAre;

class WaveDeathTest : public WaveTest {
 protected:
  WaveDeathTest() { Enter(); }
  static void Click(const std::string& path) {
    // Invokes the handler directly, found by its path under the canvas, so a button works here
    // even if its panel is not on screen.
    engine::GameObject::Find("Canvas")
        ->GetTransform()
        .Find(path)
        ->GetGameObject()
        .GetComponent<engine::Button>()
        ->onClick.Invoke();
  }
};

TEST_F(WaveDeathTest, DeathStopsTheBallAndLaterContactsCountForNothing) {
  PlaceAtPlayer("Obstacle");
  // Gives physics the steps it needs to report the new overlap.
  Frames(2);
  ASSERT_TRUE(PlayerController().isDead);
  auto* body = Player().GetComponent<engine::Rigidbody2D>();
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_EQ(body->Velocity(), engine::Vector2(0, 0));
  // With its collider gone the ball can set off no further contacts, which the second half relies
  // on.
  EXPECT_EQ(Player().GetComponent<engine::CircleCollider2D>(), nullptr);

  const engine::Vector3 resting = Player().GetTransform().Position();
  // A Ref shows whether the point has been collected, since it turns false once the object is
  // destroyed.
  const engine::Ref<engine::GameObject> point = &PlaceAtPlayer("Collectible");
  PlaceAtPlayer("Obstacle");
  // A press steers the ball in play; after death it must leave it where it is.
  Engine().GetInput().PointerDown({270, 300});
  Frames(10);
  EXPECT_EQ(Controller().currentScore, 0);
  EXPECT_TRUE(point);
  EXPECT_EQ(Player().GetTransform().Position(), resting);
}

TEST_F(WaveDeathTest, BackKeyShowsTheExitPanelAndResumeHidesItWithoutPausing) {
  Engine().GetInput().PressKey(engine::KeyCode::Escape);
  Frames(1);
  EXPECT_TRUE(Controller().ExitP->ActiveSelf());
  // The panel is only laid over the game: time runs on at full speed behind it.
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  Click("Exit Panel/Resume");
  EXPECT_FALSE(Controller().ExitP->ActiveSelf());
}

TEST_F(WaveDeathTest, ExitSendsTheResignEventOnceAndHandsTheScoreBack) {
  // Earns one point first, so that the score handed back differs from an empty store.
  PlaceAtPlayer("Collectible");
  Frames(2);
  Engine().GetInput().PressKey(engine::KeyCode::Escape);
  Frames(1);
  Click("Exit Panel/Exit");
  PlaceAtPlayer("Obstacle");  // dying on the way out ends nothing twice
  ASSERT_TRUE(RunUntilHandBack(1));
  EXPECT_THAT(services::Services::Current().Journal().Of("Attribution"),
              ElementsAre("SendEvent(Dashvel Resign, Dashvel Resign=Dashvel Resign)"));
  // The score is stored under both keys, and each must hold the one point earned.
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), 1);
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kUpdatedScore), 1);
}

TEST_F(WaveDeathTest, RestartBeginsAFreshRunOfTheSameScene) {
  PlaceAtPlayer("Collectible");
  Frames(2);
  ASSERT_EQ(Controller().currentScore, 1);
  // The new scene also has an object called Player, so a lookup by name could not tell them apart;
  // the Ref shows that the old one is really gone.
  const engine::Ref<engine::GameObject> oldPlayer = &Player();
  // Restarts with the ball still alive, so the run is left in the middle and its score must be
  // stored all the same.
  Click("Game Over Panel/Restart");
  Frames(3);
  EXPECT_FALSE(oldPlayer);
  EXPECT_EQ(ActiveScene(), "wave");
  EXPECT_EQ(Controller().currentScore, 0);
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kUpdatedScore), 1);  // the left run's score
}
