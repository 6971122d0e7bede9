/*
 * Synthesises the game's sound effects and plays them through one audio source. Each clip is a
 * static inside its own function, so it is made on first use and shared by later calls. Awake must
 * have run before a sound can be heard, because Play does nothing while there is no source.
 */
#include "app/Games/BlockPuzzle/AudioController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace Games::BlockPuzzle {

namespace {

using engine::AudioClip;

const std::shared_ptr<AudioClip>& Click() {
  static const auto clip = AudioClip::Tone("Block Click", 880, 0.05f, 0.3f);
  return clip;
}

const std::shared_ptr<AudioClip>& Pick() {
  static const auto clip = AudioClip::Chirp("Block Pick", 440, 660, 0.06f, 0.25f);
  return clip;
}

const std::shared_ptr<AudioClip>& Place() {
  static const auto clip = AudioClip::Chirp("Block Place", 320, 180, 0.09f, 0.4f);
  return clip;
}

// Each further line of one placement rings higher.
const std::shared_ptr<AudioClip>& Clear(int lines) {
  // The first call makes all three clips, whichever one it asks for.
  static const std::shared_ptr<AudioClip> clips[] = {
      AudioClip::Chirp("Block Clear 1", 660, 1320, 0.22f, 0.35f),
      AudioClip::Chirp("Block Clear 2", 784, 1568, 0.26f, 0.35f),
      AudioClip::Chirp("Block Clear 3", 988, 1976, 0.3f, 0.35f),
  };
  // Counts outside the range take the nearest clip: 0 gives the first, 5 the third.
  return clips[std::clamp(lines, 1, 3) - 1];
}

const std::shared_ptr<AudioClip>& Over() {
  static const auto clip = AudioClip::Chirp("Block Game Over", 520, 130, 0.7f, 0.4f);
  return clip;
}

}  // namespace

void AudioController::Awake() {
  Singleton::Awake();
  source_ = GetComponent<engine::AudioSource>();
  // A source already on the object is reused, and one is added only when there is none.
  if (!source_) source_ = GetGameObject().AddComponent<engine::AudioSource>();
  source_->SetPlayOnAwake(false);
}

void AudioController::Play(const std::shared_ptr<AudioClip>& clip, float volume) {
  if (source_) source_->PlayOneShot(clip, volume);
}

void AudioController::PlayButtonClickSound() {
  Play(Click());
}

void AudioController::PlayBlockPickSound() {
  Play(Pick(), 0.8f);
}

void AudioController::PlayBlockPlaceSound() {
  Play(Place());
}

void AudioController::PlayLineClearSound(int lines) {
  Play(Clear(lines));
}

void AudioController::PlayGameOverSound() {
  Play(Over());
}

}  // namespace Games::BlockPuzzle
