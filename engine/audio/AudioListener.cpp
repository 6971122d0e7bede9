/*
 * Both calls go straight to the current AudioSystem; the volume is not stored here.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::Volume() {
  return AudioSystem::Current().ListenerVolume();
}

void AudioListener::SetVolume(float volume) {
  AudioSystem::Current().SetListenerVolume(volume);
}

}  // namespace engine
