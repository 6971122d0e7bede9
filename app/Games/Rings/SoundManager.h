#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace Games::Rings {

// The game's sound player, silent while the player has muted it.
class SoundManager : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> source;
  std::shared_ptr<engine::AudioClip> dropRing;
  std::shared_ptr<engine::AudioClip> lineDestroy;
  std::shared_ptr<engine::AudioClip> gameOver;
  std::shared_ptr<engine::AudioClip> button;

  // The scene's sound player, if it has one.
  static SoundManager* Instance();

  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
  static bool IsMuted();
  static void ToggleMute();
};

}  // namespace Games::Rings
