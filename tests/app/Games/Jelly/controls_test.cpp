// The screen's controls: pause and resume, sound and view switches, restart, and leaving
// through the home control.
#include "app/Games/Jelly/JAudioManager.h"
#include "engine/animation/Animation.h"
#include "engine/input/KeyCode.h"
#include "services/Services.h"
#include "tests/app/Games/Jelly/JellyTest.h"

using namespace jelly_testing;
using ::testing::ElementsAre;

namespace {

// These tests drive the screen's buttons, the back key and the game manager's own methods, then
// read the outcome from the time scale, the panels, the audio sources, the stored preferences and
// the event journal. The fixture enters the scene in its constructor, so each test begins on the
// start panel with no choices stored beforehand. Tests that need a game in play start it
// themselves, mostly with the spawner emptied so that only the walls they send arrive.
Games::Jelly::JAudioManager& Audio() {
  return *engine::FindObjectOfType<Games::Jelly::JAudioManager>();
}

constexpr const char* kResign = "SendEvent(Wobrin Resign, Wobrin Resign=Wobrin Resign)";

}  // namespace

class JellyControlsTest : public JellyTest {
 protected:
  JellyControlsTest() { Enter(); }
};

TEST_F(JellyControlsTest, PauseStopsTimeAndMusicAndResumeBringsThemBack) {
  StartWithoutSpawns();
  Game().PauseButton();
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_TRUE(Ui("Pause Panel").ActiveSelf());
  EXPECT_FALSE(Game().scoreText->IsEnabled());
  EXPECT_FALSE(Audio().backgroundMusic->IsPlaying());
  Click("Pause Panel/Resume Button");
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_FALSE(Ui("Pause Panel").ActiveSelf());
  EXPECT_TRUE(Game().scoreText->IsEnabled());
  EXPECT_TRUE(Audio().backgroundMusic->IsPlaying());
  EXPECT_FALSE(Ui("Pause Button").ActiveSelf());
}

TEST_F(JellyControlsTest, TheBackKeyPausesOnlyAGameInPlay) {
  // The key is held over two frames on the start panel and released before the start, so the
  // second press below counts as a new one.
  Engine().GetInput().PressKey(engine::KeyCode::Escape);
  Frames(2);
  EXPECT_EQ(engine::Time::TimeScale(), 1) << "nothing to pause on the start panel";
  Engine().GetInput().ReleaseKey(engine::KeyCode::Escape);
  StartWithoutSpawns();
  Engine().GetInput().PressKey(engine::KeyCode::Escape);
  Frames(1);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_TRUE(Ui("Pause Panel").ActiveSelf());
}

TEST_F(JellyControlsTest, TheSoundSwitchMutesAndUnmutesAndIsRemembered) {
  Click("Sound Button");
  // The stored value is 1 for muted and 0 for sound on, so a store that was never written opens
  // with sound.
  EXPECT_EQ(engine::Prefs::GetInt(Keys::kAudio), 1);
  EXPECT_TRUE(Ui("Sound Button/Mute").ActiveSelf());
  EXPECT_FALSE(Audio().soundIsOn);
  EXPECT_FALSE(Audio().backgroundMusic->IsPlaying());
  Frames(10);                         // the switch's own click has played out
  Click("Start Panel/Start Button");  // a click sound and a resume play nothing while muted
  // Resume normally restarts the music, as the pause test shows; here the pair proves that it
  // respects the mute.
  Game().PauseButton();
  Game().ResumeButton();
  EXPECT_FALSE(Audio().backgroundMusic->IsPlaying());
  EXPECT_FALSE(Audio().buttonClickSound->IsPlaying());
  Click("Sound Button");
  EXPECT_EQ(engine::Prefs::GetInt(Keys::kAudio), 0);
  EXPECT_FALSE(Ui("Sound Button/Mute").ActiveSelf());
  EXPECT_TRUE(Audio().backgroundMusic->IsPlaying());
}

TEST_F(JellyControlsTest, TheViewSwitchAlternatesTheCameraViews) {
  auto& camera = *engine::GameObject::FindWithTag("MainCamera")->GetComponent<engine::Animation>();
  Click("Camera Button");
  EXPECT_EQ(engine::Prefs::GetInt(Keys::kCamera), 1);
  EXPECT_TRUE(camera.IsPlaying("MiddleViewAnim"));
  // Sixty frames are one second, enough for the view clip to end before the camera's position is
  // taken.
  Frames(60);
  const engine::Vector3 middle = camera.GetTransform().Position();
  Click("Camera Button");
  EXPECT_EQ(engine::Prefs::GetInt(Keys::kCamera), 0);
  EXPECT_TRUE(camera.IsPlaying("SideViewAnim"));
  Frames(60);
  EXPECT_NE(camera.GetTransform().Position(), middle);
}

TEST_F(JellyControlsTest, AScoredGateLetsAChangeOfViewFinish) {
  auto& camera = *engine::GameObject::FindWithTag("MainCamera")->GetComponent<engine::Animation>();
  Click("Start Panel/Start Button");
  Click("Camera Button");
  Frames(10);
  // The score goes up ten frames into the change of view. Whatever the camera does for a scored
  // gate must not cut the running clip short, or the camera would stop between the two views.
  Score().IncrementScore();
  EXPECT_TRUE(camera.IsPlaying("MiddleViewAnim"));
  Frames(60);
  EXPECT_NEAR(camera.GetTransform().Position().x, 0, 1e-3);  // the middle view, reached
}

TEST_F(JellyControlsTest, HomeResignsOnceAndHandsTheScoreBack) {
  StartWithoutSpawns();
  Send(kWide, 3);
  // Passing one gate first gives a score other than zero, so the 1 checked after the hand-back
  // cannot be mistaken for an unset preference.
  ASSERT_TRUE(Engine().RunUntil([] { return Score().score == 1; }, 2));
  Game().PauseButton();
  Click("Pause Panel/Leave Button");
  Click("Home Button");  // a second way out in the same frame ends nothing twice
  // Leaving starts from a paused game with the time scale at 0, so the hand-back must not depend
  // on scaled time passing. The limit of 0.1 seconds is about six frames.
  ASSERT_TRUE(RunUntilHandBack(0.1));
  EXPECT_THAT(services::Services::Current().Journal().Of("Attribution"), ElementsAre(kResign));
  EXPECT_EQ(engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore), 1);
  EXPECT_EQ(engine::Time::TimeScale(), 1) << "the hand-back screen must not start frozen";
}

TEST_F(JellyControlsTest, AnObstacleHandsBackWithoutResigning) {
  StartWithoutSpawns();
  Send(kTall, 3);
  ASSERT_TRUE(RunUntilHandBack(2));
  EXPECT_TRUE(services::Services::Current().Journal().Of("Attribution").empty());
}

TEST_F(JellyControlsTest, RestartBeginsAFreshRunOfTheSameScene) {
  StartWithoutSpawns();
  Send(kWide, 3);
  ASSERT_TRUE(Engine().RunUntil([] { return Score().score == 1; }, 2));
  // The reference turns false once its object is destroyed, which tells a rebuilt scene from the
  // old one merely reset.
  const engine::Ref<engine::GameObject> oldJelly = &Jelly();
  Game().PauseButton();
  Click("Pause Panel/Restart Button");
  Frames(4);
  EXPECT_FALSE(oldJelly);
  EXPECT_EQ(ActiveScene(), "jelly");
  EXPECT_EQ(Score().score, 0);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_TRUE(Ui("Start Panel").ActiveSelf());
}
