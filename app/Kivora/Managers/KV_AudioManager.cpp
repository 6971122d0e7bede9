/*
 * Gives each configured sound its own audio source on this object, filed by name. Awake builds the
 * table, and Play and Stop go through Find, so a missing name ends in a log line and not in a null
 * access.
 */
#include "app/Kivora/Managers/KV_AudioManager.h"

#include "engine/audio/AudioListener.h"

namespace Kivora::Managers {

void KV_AudioManager::Awake() {
  Vantor_GenericSingleton::Awake();
  for (const AudioClipDetails& details : _audioClips) {
    if (_audioDictionary.contains(details.Name)) {
      // A setup error: the entries after the duplicate are not filed either.
      engine::Log::Error("KV_AudioManager: duplicate sound name " + details.Name);
      return;
    }
    auto* source = GetGameObject().AddComponent<engine::AudioSource>();
    source->SetLoop(details.Loop);
    source->SetVolume(details.Volume);
    source->SetPitch(details.Pitch);
    source->SetClip(details.AudioClip);
    source->SetPlayOnAwake(false);
    _audioDictionary.emplace(details.Name, source);
  }
}

engine::AudioSource* KV_AudioManager::Find(std::string_view audioName) {
  // The map's std::less<> lets it compare with the view directly, without building a string for
  // each lookup.
  const auto found = _audioDictionary.find(audioName);
  if (found == _audioDictionary.end() || !found->second) {
    engine::Log::Info(kNotFound);
    return nullptr;
  }
  return found->second.Get();
}

void KV_AudioManager::Play(std::string_view audioName) {
  if (engine::AudioSource* source = Find(audioName)) source->Play();
}

// The volume, pitch and loop given here stay on the source, so a later Play with the name alone
// uses them too, not the configured ones.
void KV_AudioManager::Play(std::string_view audioName, float volume, float pitch, bool loop) {
  engine::AudioSource* source = Find(audioName);
  if (!source) return;
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->Play();
  source->SetLoop(loop);
}

void KV_AudioManager::Stop(std::string_view audioName) {
  if (engine::AudioSource* source = Find(audioName)) source->Stop();
}

// Unmuting sets the listener to full volume; a level it had before is not restored.
void KV_AudioManager::MuteAudio(bool isMute) { engine::AudioListener::SetVolume(isMute ? 0 : 1); }

}  // namespace Kivora::Managers
