#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

namespace engine {

// The sound of one engine: its backend, the listener volume and the voices the sources hold.
// Headless engines play into the null backend; a front end with speakers hands it a device
// (SdlAudioBackend, a library of its own so that a headless program links no sound system).
// Made on first use and freed with its engine.
class AudioSystem {
 public:
  static AudioSystem& Current();
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Switches to the sound device. False, keeping the null backend, when there is none (the
  // device did not open). Sounds already playing are cut.
  bool UseDevice(std::unique_ptr<AudioBackend> device);
  bool UsesDevice() const { return null_ == nullptr; }
  // What the null backend has played, oldest first; empty once the device is in use.
  const std::vector<PlayedSound>& Played() const;

  float ListenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);

  // Voices by the system's own numbers, which stay unique when the backend changes: a source
  // holding a voice of the old backend cannot touch one of the new.
  int Start(const AudioPlay& play);
  void Stop(int voice);
  void SetPaused(int voice, bool paused);
  void SetVolume(int voice, float volume);
  void SetLoop(int voice, bool loop);
  void Update();

 private:
  int updateSystem_;
  int BackendVoice(int voice) const;

  std::unique_ptr<AudioBackend> backend_;
  NullAudioBackend* null_ = nullptr;  // the backend, while it is the null one
  std::unordered_map<int, int> voices_;
  int nextVoice_ = 1;
  float listenerVolume_ = 1;
};

}  // namespace engine
