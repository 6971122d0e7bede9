// What the game screen shows: lives, the countdown, and sounds by name.
#include "app/Kivora/Managers/KV_AudioManager.h"
#include "app/Kivora/UI/KV_GameUI.h"
#include "engine/audio/AudioListener.h"
#include "tests/app/Kivora/KnifeTest.h"

using namespace knife_testing;
using Kivora::Managers::KV_AudioManager;
using Kivora::UI::KV_GameUI;

// Reads the game screen through its live objects, so a test must enter the game before using
// either helper.
class KnifeScreenTest : public KnifeTest {
 protected:
  static KV_GameUI& Screen() { return *engine::FindObjectOfType<KV_GameUI>(); }
  // The named object must exist and carry a Text, as both results are used directly.
  static std::string TextOf(const char* name) {
    return engine::GameObject::Find(name)->GetComponent<engine::Text>()->GetText();
  }
};

TEST_F(KnifeScreenTest, TheCountdownShowsMinutesAndSecondsAndTurnsRedAtTen) {
  Enter(Config("[" + StillSet("Circle") + "]", 3, true, 60));
  // Hours are dropped, so 3600 seconds read 00:00, yet the text is not red because the colour
  // follows the seconds and not the digits shown. The bonus case comes right after the red one and
  // so also shows the colour going back.
  struct Case {
    int seconds;
    bool bonus;
    const char* text;
    bool red;
  } cases[] = {{75, false, "01:15", false}, {3600, false, "00:00", false},
               {11, false, "00:11", false}, {10, false, "00:10", true},
               {13, true, "00:13", false}};
  for (const Case& c : cases) {
    Screen().UpdateGameTime(c.seconds, c.bonus);
    EXPECT_EQ(TextOf("Time"), c.text);
    const engine::Color color = Screen()._gameTimerText->GetColor();
    // Red is told by the absence of green, which the normal colour has.
    EXPECT_EQ(color.g == 0, c.red) << c.seconds;
  }
}

TEST_F(KnifeScreenTest, LivesReadLowerCaseAtTheStartAndUpperCaseAfterAMiss) {
  Enter(Config("[" + StillSet("Rectangle") + "]"));
  RunToFirstKnife();
  EXPECT_EQ(TextOf("Lives"), "x 3");
  EXPECT_FALSE(engine::GameObject::Find("Timer")) << "an untimed game shows no countdown";
  // The throw cuts nothing and costs one of the three lives.
  Throw();
  EXPECT_EQ(TextOf("Lives"), "X 2");
}

TEST_F(KnifeScreenTest, AnUnknownSoundIsLoggedOnceAndMuteRestoresFullVolume) {
  Enter(Config("[" + StillSet("Circle") + "]"));
  // Emptied first so that only lines logged by the call below are counted.
  engine::Log::Clear();
  KV_AudioManager::Instance()->Play("NoSuchSound");
  int notFound = 0;
  for (const auto& line : engine::Log::Lines()) notFound += line.text == "Audio not found.";
  EXPECT_EQ(notFound, 1);
  // A volume other than 1 shows that unmuting sets full volume instead of bringing back the
  // earlier 0.4.
  engine::AudioListener::SetVolume(0.4f);
  KV_AudioManager::MuteAudio(true);
  EXPECT_EQ(engine::AudioListener::Volume(), 0);
  KV_AudioManager::MuteAudio(false);
  EXPECT_EQ(engine::AudioListener::Volume(), 1);
}
