/*
 * Checks when an AudioSource starts, holds and ends its sounds. Seconds and Frames move time on,
 * IsPlaying tells whether a sound is still due, and Played() keeps a record of each start. The
 * fixture's beep lasts half a second, and the waits are chosen to fall just before and just after
 * an expected end.
 */
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/time/Time.h"
#include "tests/engine/audio/AudioFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::Field;

class AudioSourceTest : public AudioFixture {};

TEST_F(AudioSourceTest, OneShotIsRecordedAndPlaysForTheClipsLength) {
  AudioSource* source = MakeSource();
  source->SetVolume(0.8f);
  Seconds(1);
  const auto shot = AudioClip::Tone("Shoot", 300, 0.25f);
  source->PlayOneShot(shot, 0.5f);

  ASSERT_EQ(Played().size(), 1u);
  EXPECT_EQ(Played()[0].clip, "Shoot");
  // The source's volume times the shot's own: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(Played()[0].volume, 0.4f);
  EXPECT_TRUE(Played()[0].oneShot);
  EXPECT_NEAR(Played()[0].time, 1.0, 1e-6);
  EXPECT_EQ(source->Clip(), beep) << "a one-shot leaves the source's clip alone";
  EXPECT_TRUE(source->IsPlaying());
  // The shot lasts 0.25 s, so it is still on after 0.2 s and over after 0.3 s.
  Seconds(0.2);
  EXPECT_TRUE(source->IsPlaying());
  Seconds(0.1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PitchShortensThePlayAndTakesEffectFromTheNextPlay) {
  AudioSource* source = MakeSource();
  source->SetPitch(2);
  source->Play();
  // The play keeps the pitch it started with: 0.5 s / 2 = 0.25 s. If this later pitch counted, the
  // sound would still be on at 0.3 s.
  source->SetPitch(1);
  Seconds(0.2);
  EXPECT_TRUE(source->IsPlaying());
  Seconds(0.1);
  EXPECT_FALSE(source->IsPlaying()) << "half a second at twice the speed";
  EXPECT_FLOAT_EQ(Played()[0].pitch, 2);
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndStopEndsEverything) {
  AudioSource* source = MakeSource();
  source->Play();
  Seconds(0.4);
  source->Play();
  source->PlayOneShot(beep);
  Seconds(0.4);
  EXPECT_TRUE(source->IsPlaying()) << "the second play started from the beginning";
  // The restarted clip and the one-shot both have about 0.1 s left here, and Stop has to end the
  // two together.
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(Played().size(), 3u);
}

TEST_F(AudioSourceTest, LoopSetJustAfterPlayKeepsTheClipGoing) {
  AudioSource* source = MakeSource();
  source->Play();
  source->SetLoop(true);
  Seconds(2);
  EXPECT_TRUE(source->IsPlaying());
  source->SetLoop(false);
  // Two seconds are four full rounds of the clip, so about one more round is left when the loop
  // ends: on at 0.45 s, over at 0.55 s.
  Seconds(0.45);
  EXPECT_TRUE(source->IsPlaying()) << "the clip plays on to its end";
  Seconds(0.1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndTimeScaleDoesNot) {
  AudioSource* source = MakeSource();
  source->Play();
  Seconds(0.25);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  Seconds(1);
  // A quarter second was played before the pause and a quarter is left; the paused second does not
  // count.
  source->UnPause();
  Time::SetTimeScale(0);
  Seconds(0.2);
  EXPECT_TRUE(source->IsPlaying());
  Seconds(0.1);
  EXPECT_FALSE(source->IsPlaying()) << "sound runs in real time, even with the game frozen";
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenActivatedAndDeactivationStops) {
  AudioSource* music = nullptr;
  AudioSource* effect = nullptr;
  Engine().Scenes().AddBuildScene("Menu", [&](Scene&) {
    music = MakeSource("Music");
    music->SetLoop(true);
    effect = MakeSource("Effect");
    effect->SetPlayOnAwake(false);
  });
  Engine().Scenes().LoadScene("Menu");
  Frames(1);
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FALSE(effect->IsPlaying());
  // The record has the loop flag although SetLoop came after MakeSource, so the sound starts once
  // the scene is built and not when the source is created.
  EXPECT_THAT(Played(), ElementsAre(Field(&PlayedSound::loop, true)));

  music->GetGameObject().SetActive(false);
  EXPECT_FALSE(music->IsPlaying());
  music->GetGameObject().SetActive(true);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(Played().size(), 2u);
}

TEST_F(AudioSourceTest, SilentCasesWarnAndNeverThrow) {
  AudioSource* empty = MakeSource("Empty");
  empty->SetClip(nullptr);
  AudioSource* disabled = MakeSource("Disabled");
  disabled->SetEnabled(false);

  EXPECT_NO_THROW(empty->Play());
  EXPECT_NO_THROW(empty->PlayOneShot(nullptr));
  EXPECT_NO_THROW(disabled->Play());
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(empty->IsPlaying() || disabled->IsPlaying());
  // One warning from Play and one from PlayOneShot with a null clip.
  EXPECT_EQ(Log::Count("The audio source on 'Empty' has no clip to play"), 2);
  EXPECT_TRUE(Log::Contains("The audio source on 'Disabled' is disabled and cannot play"));
}

TEST_F(AudioSourceTest, DestroyedSourceStopsAndLeavesNothingBehind) {
  AudioSource* source = MakeSource();
  source->SetLoop(true);
  source->Play();
  // The loop would never end by itself, so the sound is still running when its object goes.
  Destroy(&source->GetGameObject());
  EXPECT_NO_THROW(Frames(2));
}

TEST_F(AudioSourceTest, VolumesAreClampedAndTheListenerVolumeBelongsToOneEngine) {
  AudioSource* source = MakeSource();
  source->SetVolume(3);
  EXPECT_FLOAT_EQ(source->Volume(), 1);
  // Comparisons with NaN are false, so a plain clamp can let it through; here the volume has to
  // stay at 1.
  source->SetVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(source->Volume(), 1);
  source->SetPitch(-1);
  EXPECT_FLOAT_EQ(source->Pitch(), AudioSource::kMinPitch);

  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1);
  AudioListener::SetVolume(-0.5f);
  // The volume was clamped to 0 just before, and NaN must not change that.
  AudioListener::SetVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0);
  RestartEngine();
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1);
  EXPECT_TRUE(AudioSystem::Current().Played().empty());
}
