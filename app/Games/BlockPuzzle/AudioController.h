#pragma once

#include <memory>

#include "app/Games/Shared/Singleton.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace Games::BlockPuzzle {

// The game's sounds, played over one another from one source.
class AudioController : public Shared::Singleton<AudioController> {
 public:
  void PlayButtonClickSound();
  void PlayBlockPickSound();
  void PlayBlockPlaceSound();
  void PlayLineClearSound(int lines);
  void PlayGameOverSound();

  void Awake() override;

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1);

  engine::AudioSource* source_ = nullptr;
};

}  // namespace Games::BlockPuzzle
