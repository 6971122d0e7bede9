#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// What a headless engine played, for tests and the games' own checks.
struct PlayedSound {
  std::string clip;
  float volume;
  float pitch;
  bool loop;
  bool oneShot;
  double time;  // engine real time when it started
};

// Plays nothing and remembers every sound it was asked to start.
class NullAudioBackend final : public AudioBackend {
 public:
  int Start(const AudioPlay& play) override;
  void Stop(int /*voice*/) override {}
  void SetPaused(int /*voice*/, bool /*paused*/) override {}
  void SetVolume(int /*voice*/, float /*volume*/) override {}
  void SetLoop(int /*voice*/, bool /*loop*/) override {}
  void SetMasterVolume(float /*volume*/) override {}

  const std::vector<PlayedSound>& Played() const { return played_; }

 private:
  std::vector<PlayedSound> played_;
};

}  // namespace engine
