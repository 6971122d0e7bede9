/*
 * Each clip is made on the first call that asks for it and held in a function-local static, so
 * later calls share that one clip.
 */
#include "app/Games/Flappy/FlappySounds.h"

namespace Games::Flappy {

std::shared_ptr<engine::AudioClip> FlappySounds::Fly() {
  static const auto clip = engine::AudioClip::Chirp("Flappy Fly", 380, 820, 0.11f, 0.35f);
  return clip;
}

std::shared_ptr<engine::AudioClip> FlappySounds::Scored() {
  static const auto clip = engine::AudioClip::Tone("Flappy Scored", 1318.5f, 0.16f, 0.35f);
  return clip;
}

std::shared_ptr<engine::AudioClip> FlappySounds::Death() {
  static const auto clip = engine::AudioClip::Noise("Flappy Death", 0.4f, 0.5f, 3);
  return clip;
}

}  // namespace Games::Flappy
