/*
 * Records each requested sound with its engine real time and returns its position, from 1, as the
 * voice number.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/time/Time.h"

namespace engine {

int NullAudioBackend::Start(const AudioPlay& play) {
  played_.push_back({play.clip.Name(), play.volume, play.pitch, play.loop, play.oneShot,
                     Time::State().unscaledTime});
  return static_cast<int>(played_.size());
}

}  // namespace engine
