/*
 * Declares the Jelly game's sound sources and the calls that play them, all under one shared
 * switch.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace Games::Jelly {

// The game's sounds. While the sound is switched off, every play call is silent.
class JAudioManager : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> backgroundMusic;
  engine::Ref<engine::AudioSource> tokenSound;
  engine::Ref<engine::AudioSource> scoreSound;
  engine::Ref<engine::AudioSource> deathSound;
  engine::Ref<engine::AudioSource> buttonClickSound;
  engine::Ref<engine::AudioSource> skinSwitchSound;
  engine::Ref<engine::AudioSource> notEnoughTokenSound;
  // Read only when a sound is started. Clearing it does not silence one already playing, so muting
  // also needs StopBackgroundMusic.
  bool soundIsOn = true;

  void PlayBackgroundMusic();
  void StopBackgroundMusic();
  void PlayTokenSound();
  void PlayScoreSound();
  void PlayDeathSound();
  void PlayButtonClickSound();
  void PlaySkinSwitchSound();
  void PlayNotEnoughTokenSound();

 private:
  void Play(const engine::Ref<engine::AudioSource>& source) const;
};

}  // namespace Games::Jelly
