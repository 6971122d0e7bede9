/*
 * Plays sound through SdlAudioBackend while SDL_AUDIODRIVER names a driver that does not exist, so
 * opening a device has to take the fallback path. With a device in use Played() stays empty, and
 * the tests judge by IsPlaying and the log instead.
 */
#include <SDL2/SDL_hints.h>

#include <cstdlib>

#include "engine/audio/AudioListener.h"
#include "engine/audio/SdlAudioBackend.h"
#include "tests/engine/audio/AudioFixture.h"

using namespace engine;

// The real SDL backend, made to fall back to SDL's dummy driver: no machine running the tests
// needs speakers, and none makes a sound.
class AudioDeviceTest : public AudioFixture {
 protected:
  AudioDeviceTest() { setenv("SDL_AUDIODRIVER", "no-such-driver", 1); }
  ~AudioDeviceTest() override {
    // The engine goes first, so its device is closed while the variable still stands.
    engine_.reset();
    unsetenv("SDL_AUDIODRIVER");
  }
};

TEST_F(AudioDeviceTest, FailedOpenFallsBackToTheDummyDriverAndSoundsPlay) {
  ASSERT_TRUE(AudioSystem::Current().UseDevice(SdlAudioBackend::Open()));
  EXPECT_TRUE(AudioSystem::Current().UsesDevice());
  EXPECT_TRUE(Log::Contains("sound goes to SDL's dummy driver"));
  AudioListener::SetVolume(0.5f);

  AudioSource* source = MakeSource();
  source->SetPitch(1.5f);
  source->Play();
  source->SetLoop(true);
  source->PlayOneShot(AudioClip::Noise("Splash", 0.1f), 0.5f);
  source->SetVolume(0.2f);
  source->Pause();
  source->UnPause();
  // At pitch 1.5 the half-second clip lasts a third of a second, so only the loop can keep it
  // going this long.
  Seconds(1);
  EXPECT_TRUE(source->IsPlaying());
  source->SetLoop(false);
  Seconds(0.5);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(AudioSystem::Current().Played().empty()) << "the null backend is gone";
  EXPECT_EQ(Log::Count("Cannot play"), 0);
}

TEST_F(AudioDeviceTest, EachEngineOpensAndClosesItsOwnDevice) {
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(AudioSystem::Current().UseDevice(SdlAudioBackend::Open())) << "round " << round;
    MakeSource()->Play();
    Frames(2);
    RestartEngine();
    EXPECT_FALSE(AudioSystem::Current().UsesDevice()) << "a new engine starts headless";
  }
  // SDL_GetHint falls back to the environment variable when no hint is set, so the bogus name
  // shows that no hint was left behind.
  EXPECT_EQ(SDL_GetHint(SDL_HINT_AUDIODRIVER), std::string("no-such-driver"))
      << "the dummy fallback ended with its engine";
}
