/*
 * Plays and stops the Jelly game's sounds, with each start going through one private Play that
 * checks the sound switch and the source.
 */
#include "app/Games/Jelly/JAudioManager.h"

namespace Games::Jelly {

void JAudioManager::Play(const engine::Ref<engine::AudioSource>& source) const {
  if (soundIsOn && source) source->Play();
}

void JAudioManager::PlayBackgroundMusic() {
  Play(backgroundMusic);
}

// Does not depend on soundIsOn, so the music can still be stopped after the switch is off.
void JAudioManager::StopBackgroundMusic() {
  if (backgroundMusic) backgroundMusic->Stop();
}

void JAudioManager::PlayTokenSound() {
  Play(tokenSound);
}

void JAudioManager::PlayScoreSound() {
  Play(scoreSound);
}

void JAudioManager::PlayDeathSound() {
  Play(deathSound);
}

void JAudioManager::PlayButtonClickSound() {
  Play(buttonClickSound);
}

void JAudioManager::PlaySkinSwitchSound() {
  Play(skinSwitchSound);
}

void JAudioManager::PlayNotEnoughTokenSound() {
  Play(notEnoughTokenSound);
}

}  // namespace Games::Jelly
