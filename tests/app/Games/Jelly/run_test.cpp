// A run through real walls: gates passed at the jelly's shape score, an obstacle ends the run
// and hands the score back.
#include "engine/input/KeyCode.h"
#include "engine/physics3d/Rigidbody.h"
#include "tests/app/Games/Jelly/JellyTest.h"

using namespace jelly_testing;

// Each run sends walls or tokens at chosen distances and lets physics carry them to the jelly, so
// collision, scoring, game over and hand-back are tested together. Stored values such as the high
// score go in before the scene is entered, and results are read back from the preferences once it
// has gone. Other tests call the game manager's game-over and revive steps directly, to look at
// the stopped state without leaving the scene.
class JellyRunTest : public JellyTest {};

TEST_F(JellyRunTest, ThreeGatesThenAnObstacleEndWithThreeHandedBack) {
  // The stored best of 2 is passed by the third gate, so both best labels and the preference have
  // to move to 3.
  engine::Prefs::SetInt(Keys::kHighScore, 2);
  Enter();
  StartWithoutSpawns();
  // The gates stand 4 units apart and the tall wall comes 4 behind the last, so the three points
  // are scored before the run ends.
  for (const float distance : {4.0f, 8.0f, 12.0f}) Send(kWide, distance);
  Send(kTall, 16);
  std::string endScore, endBest, best;
  // The labels go away with the scene, so their text is copied on every frame until then. The
  // copies hold what the last jelly frame showed, and the strings outlive the watcher that writes
  // to them.
  Watching([&] {
    endScore = Game().endScoreText->GetText();
    endBest = Game().endHighScoreText->GetText();
    best = Game().highScoreText->GetText();
  });
  ASSERT_TRUE(RunUntilHandBack(4));
  EXPECT_EQ(endScore, "3");
  EXPECT_EQ(endBest, "BEST 3");
  EXPECT_EQ(best, "BEST 3");
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), 3);
  EXPECT_EQ(engine::Prefs::GetInt(Keys::kHighScore), 3);
}

TEST_F(JellyRunTest, ALowerScoreLeavesTheHighScore) {
  // A score of 1 stays under the stored 7, so the end panel shows the old best while the hand-back
  // still receives 1.
  engine::Prefs::SetInt(Keys::kHighScore, 7);
  Enter();
  StartWithoutSpawns();
  Send(kWide, 4);
  Send(kTall, 8);
  std::string best;
  Watching([&] { best = Game().endHighScoreText->GetText(); });
  ASSERT_TRUE(RunUntilHandBack(3));
  EXPECT_EQ(best, "BEST 7");
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), 1);
  EXPECT_EQ(engine::Prefs::GetInt(Keys::kHighScore), 7);
}

struct Meeting {
  const char* name;
  std::string_view wall;
  bool tall;  // W held until the jelly is at its tall form
  bool passes;
};

class JellyShapeTest : public JellyTest, public ::testing::WithParamInterface<Meeting> {};

// The wall meets the jelly at whatever shape it has then, not the one it started with.
TEST_P(JellyShapeTest, AWallIsMetAtTheJellysCurrentShape) {
  const Meeting& meeting = GetParam();
  Enter();
  StartWithoutSpawns();
  if (meeting.tall) {
    Engine().GetInput().PressKey(engine::KeyCode::W);
    // Half a second of W has to bring the jelly to its tall form before the wall is sent; the
    // assertion stops the test if it is still changing.
    Frames(30);
    ASSERT_EQ(Scale().x, Shape().endScale.x);
  }
  Send(meeting.wall, 4);
  // The wait ends at whichever comes first, a point scored or the scene left. Its result is not
  // checked, because a timeout fails the assertions of either branch below.
  Engine().RunUntil([] { return ActiveScene() != "jelly" || Score().score > 0; }, 2);
  if (meeting.passes) {
    ASSERT_EQ(ActiveScene(), "jelly");
    EXPECT_EQ(Score().score, 1);
    EXPECT_FALSE(Game().gameIsOver);
  } else {
    EXPECT_EQ(ActiveScene(), Shell::Scenes::kHandBack);
    EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), 0);
  }
}

// The flat form passes the wide gate and the tall form the tall one; each fails at the other's
// gate, and the flat form also fails at the square one. The names label the cases in test output.
INSTANTIATE_TEST_SUITE_P(Walls, JellyShapeTest,
                         ::testing::Values(Meeting{"FlatThroughWide", kWide, false, true},
                                           Meeting{"TallThroughTall", kTall, true, true},
                                           Meeting{"FlatIntoTall", kTall, false, false},
                                           Meeting{"TallIntoWide", kWide, true, false},
                                           Meeting{"FlatIntoSquare", kSquare, false, false}),
                         [](const ::testing::TestParamInfo<Meeting>& param) {
                           return param.param.name;
                         });

TEST_F(JellyRunTest, GameOverStopsTheWallsAndTheSpawner) {
  Enter();
  Click("Start Panel/Start Button");
  Frames(30);
  // This call ends the game but stays in the scene, so the walls can still be inspected
  // afterwards.
  Game().startPanelActivation1();
  const auto holders = engine::GameObject::FindGameObjectsWithTag("ObstacleHolder");
  ASSERT_FALSE(holders.empty());
  const float z = holders.front()->GetTransform().Position().z;
  // For two seconds no wall may move and no new one may appear.
  Frames(120);
  EXPECT_EQ(holders.front()->GetTransform().Position().z, z);
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("ObstacleHolder").size(), holders.size());
  EXPECT_TRUE(Ui("End Panel").ActiveSelf());
  EXPECT_FALSE(Game().scoreText->IsEnabled());
  EXPECT_EQ(ActiveScene(), "jelly");  // these steps alone do not leave
}

TEST_F(JellyRunTest, ReviveSetsTheStoppedWallsGoingAtTheirOldPaceAndSpawnsAgain) {
  Enter();
  StartWithoutSpawns();
  const engine::Ref<engine::GameObject> wall = &Send(kWide, 20);
  Frames(30);
  const float before = wall->GetComponent<engine::Rigidbody>()->Velocity().z;
  // Walls come towards the jelly along negative z; a wall already at rest would make the later
  // comparison of speeds meaningless.
  ASSERT_LT(before, 0);
  Game().startPanelActivation1();
  Frames(30);
  // The start emptied the spawner's list, so it is filled again before the revive for there to be
  // something to spawn.
  Spawner().obstacles = Games::Jelly::JellyTemplates::Obstacles();
  Game().Revive();
  EXPECT_FALSE(Game().gameIsOver);
  EXPECT_FALSE(Ui("End Panel").ActiveSelf());
  Frames(30);
  EXPECT_NEAR(wall->GetComponent<engine::Rigidbody>()->Velocity().z, before, 1e-3f);
  // Half a second after the revive, the only holder is still the wall sent by hand.
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("ObstacleHolder").size(), 1u);
  Frames(40);  // the spawner is back a second after the revive
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("ObstacleHolder").size(), 2u);
}

struct TokenCase {
  const char* name;
  bool overFirst;
  int purse;
};

class JellyTokenTest : public JellyTest, public ::testing::WithParamInterface<TokenCase> {};

// The purse starts at 4: a token met in play makes it 5, and one met after game over leaves it at
// 4. The label must agree with the stored number in both cases.
TEST_P(JellyTokenTest, ATokenCountsOnlyWhileTheGameIsOn) {
  engine::Prefs::SetInt(Keys::kToken, 4);
  Enter();
  StartWithoutSpawns();
  if (GetParam().overFirst) Game().startPanelActivation1();
  // A stopped game leaves the token where it is, so it is sent right at the jelly.
  const engine::Ref<engine::GameObject> token = &Send(kToken, 0);
  Frames(10);
  EXPECT_EQ(engine::Prefs::GetInt(Keys::kToken), GetParam().purse);
  EXPECT_EQ(TextOf("Tokens"), std::to_string(GetParam().purse));
  EXPECT_FALSE(token) << "a token met is gone either way";
}

INSTANTIATE_TEST_SUITE_P(Tokens, JellyTokenTest,
                         ::testing::Values(TokenCase{"InPlay", false, 5},
                                           TokenCase{"AfterGameOver", true, 4}),
                         [](const ::testing::TestParamInfo<TokenCase>& param) {
                           return param.param.name;
                         });
