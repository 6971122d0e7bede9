#pragma once

namespace engine {

class AudioClip;

// One request to start a sound.
struct AudioPlay {
  const AudioClip& clip;
  float volume;
  float pitch;
  bool loop;
  bool oneShot;
};

// Where sounds go: a real device or nowhere. A backend never throws; what it cannot do it logs.
// Voices are numbered from 1; 0 is a voice that did not start.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual int Start(const AudioPlay& play) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  // The voice plays on from its start, looping or not.
  virtual void SetLoop(int voice, bool loop) = 0;
  virtual void SetMasterVolume(float volume) = 0;
  // Once a frame: lets the backend free what has finished.
  virtual void Update() {}
};

}  // namespace engine
