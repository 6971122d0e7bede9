#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/Kivora/Managers/AudioClipDetails.h"
#include "app/Support/Extensions/Vantor_GenericSingleton.h"
#include "engine/audio/AudioSource.h"

namespace Kivora::Managers {

// Plays the game's sounds by name; a name it does not know is logged and skipped.
class KV_AudioManager : public Support::Extensions::Vantor_GenericSingleton<KV_AudioManager> {
 public:
  static constexpr const char* kNotFound = "Audio not found.";

  // Set up before the object wakes.
  std::vector<AudioClipDetails> _audioClips;

  void Awake() override;
  void Play(std::string_view audioName);
  void Play(std::string_view audioName, float volume, float pitch, bool loop);
  void Stop(std::string_view audioName);
  // Silences (or restores) every sound of the app, not only this manager's.
  static void MuteAudio(bool isMute);

 private:
  engine::AudioSource* Find(std::string_view audioName);

  std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>> _audioDictionary;
};

}  // namespace Kivora::Managers
