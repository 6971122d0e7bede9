#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer. Each voice gets its own chunk, converted from the clip at the rate
// its pitch asks for, so pitch needs no mixer effect.
class SdlAudioBackend final : public AudioBackend {
 public:
  // The sound device, or SDL's dummy driver when no device opens; nothing (logged) when
  // neither does.
  static std::unique_ptr<SdlAudioBackend> Open();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  int Start(const AudioPlay& play) override;
  void Stop(int voice) override;
  void SetPaused(int voice, bool paused) override;
  void SetVolume(int voice, float volume) override;
  void SetLoop(int voice, bool loop) override;
  void SetMasterVolume(float volume) override;
  void Update() override;

 private:
  struct Voice {
    int channel;
    Mix_Chunk* chunk;
  };
  SdlAudioBackend() = default;
  int PlayOnFreeChannel(Mix_Chunk* chunk, bool loop);
  // The voice's channel still plays its chunk (and not a later voice's).
  static bool IsSounding(const Voice& voice);
  Voice* Find(int voice);

  std::map<int, Voice> voices_;
  int nextVoice_ = 1;
  int channels_ = 0;
};

}  // namespace engine
