// The screen as it opens: a fresh install's defaults, and the stored choices it honours.
#include "app/Games/Jelly/JAudioManager.h"
#include "engine/animation/Animation.h"
#include "engine/input/KeyCode.h"
#include "tests/app/Games/Jelly/JellyTest.h"

using namespace jelly_testing;

namespace {

// The tests open the scene on an empty or a prepared store and compare panels, labels, camera
// clip, sound and skin with what that store calls for. Most checks come straight after entering,
// since by then the scene has started and the chosen skin is in place. The helpers look their
// objects up on each call, so they need the jelly scene to be loaded.
engine::Animation& CameraAnimation() {
  return *engine::GameObject::FindWithTag("MainCamera")->GetComponent<engine::Animation>();
}

Games::Jelly::JAudioManager& Audio() {
  return *engine::FindObjectOfType<Games::Jelly::JAudioManager>();
}

}  // namespace

class JellyScreenTest : public JellyTest {};

TEST_F(JellyScreenTest, AFreshInstallOpensOnTheStartPanelWithItsDefaults) {
  Enter();
  EXPECT_TRUE(Ui("Start Panel").ActiveSelf());
  for (const char* hidden : {"Skins Panel", "Pause Panel", "End Panel", "Pause Button"}) {
    EXPECT_FALSE(Ui(hidden).ActiveSelf()) << hidden;
  }
  EXPECT_FALSE(Game().scoreText->IsEnabled());
  EXPECT_EQ(TextOf("Tokens"), "0");
  EXPECT_EQ(TextOf("Start Panel/Best"), "BEST 0");
  // Nothing was stored beforehand, so the scene itself must have recorded the first skin as owned.
  EXPECT_EQ(engine::Prefs::GetInt(Keys::kSkin1Unlocked), 1);
  EXPECT_EQ(engine::Prefs::GetInt(Keys::kSkin), 0);
  EXPECT_EQ(Jelly().SourceTemplate(), Games::Jelly::JellyTemplates::Skins()[0]);
  // Putting the chosen skin in must leave exactly one jelly; a second would make lookups by tag or
  // type ambiguous.
  EXPECT_EQ(engine::FindObjectsOfType<Games::Jelly::JPlayerScale>().size(), 1u);
  EXPECT_TRUE(CameraAnimation().IsPlaying("SideViewAnim"));
  EXPECT_TRUE(Audio().soundIsOn);
  EXPECT_TRUE(Audio().backgroundMusic->IsPlaying());
  EXPECT_FALSE(Ui("Sound Button/Mute").ActiveSelf());
  // Only the first skin is owned, and each card shows its price.
  EXPECT_FALSE(Ui("Skins Panel/Skin 1/Lock").ActiveSelf());
  EXPECT_TRUE(Ui("Skins Panel/Skin 2/Lock").ActiveSelf());
  EXPECT_TRUE(Ui("Skins Panel/Skin 3/Lock").ActiveSelf());
  EXPECT_EQ(TextOf("Skins Panel/Skin 2/Price"), "10");
  EXPECT_EQ(TextOf("Start Panel/Reward Button/Amount"), "+5");
}

TEST_F(JellyScreenTest, NothingReshapesOrComesBeforeTheStart) {
  Enter();
  const engine::Vector3 before = Scale();
  // The spawner keeps its full lists here, unlike in a game started without spawns, so a full
  // second with W held shows that both reshaping and spawning wait for the start.
  Engine().GetInput().PressKey(engine::KeyCode::W);
  Frames(60);
  EXPECT_EQ(Scale(), before);
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("ObstacleHolder").empty());
}

// The first three values are stored and the last two are what the screen must show for them. Audio
// 1 means muted, camera 1 the middle view and 0 the side view, and skin is a zero-based index into
// the list of skin templates.
struct StoredChoices {
  int audio, camera, skin;
  bool muted;
  const char* view;
};

class JellyStoredChoicesTest : public JellyTest,
                               public ::testing::WithParamInterface<StoredChoices> {};

TEST_P(JellyStoredChoicesTest, TheScreenOpensAsLastLeft) {
  const StoredChoices& choices = GetParam();
  // The choices have to be stored before Enter, because the scene applies them while it starts.
  engine::Prefs::SetInt(Keys::kAudio, choices.audio);
  engine::Prefs::SetInt(Keys::kCamera, choices.camera);
  engine::Prefs::SetInt(Keys::kSkin, choices.skin);
  Enter();
  EXPECT_EQ(Ui("Sound Button/Mute").ActiveSelf(), choices.muted);
  EXPECT_EQ(Audio().soundIsOn, !choices.muted);
  EXPECT_EQ(Audio().backgroundMusic->IsPlaying(), !choices.muted);
  EXPECT_TRUE(CameraAnimation().IsPlaying(choices.view));
  EXPECT_EQ(Jelly().SourceTemplate(), Games::Jelly::JellyTemplates::Skins()[choices.skin]);
}

// The middle view is paired with sound both on and off, so neither choice can be taken from the
// other's key, and each of the three skins appears once.
INSTANTIATE_TEST_SUITE_P(Choices, JellyStoredChoicesTest,
                         ::testing::Values(StoredChoices{1, 1, 2, true, "MiddleViewAnim"},
                                           StoredChoices{0, 1, 1, false, "MiddleViewAnim"},
                                           StoredChoices{1, 0, 0, true, "SideViewAnim"}));
