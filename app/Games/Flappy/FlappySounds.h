#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace Games::Flappy {

// The bird's sounds, made once: a rising flutter, a bright ding and a thud.
class FlappySounds {
 public:
  static std::shared_ptr<engine::AudioClip> Fly();
  static std::shared_ptr<engine::AudioClip> Scored();
  static std::shared_ptr<engine::AudioClip> Death();
};

}  // namespace Games::Flappy
