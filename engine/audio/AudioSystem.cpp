/*
 * Gives sources voice numbers of its own and passes each call on to the backend voice behind the
 * number. The constructor hooks the backend's update into the engine's Render phase and the
 * destructor unhooks it. Play begins on the null backend, which a device can replace once.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"

namespace engine {

AudioSystem& AudioSystem::Current() {
  return Engine::Current().Subsystem<AudioSystem>();
}

AudioSystem::AudioSystem()
    : updateSystem_(Engine::Current().AddSystem(
          FramePhase::Render, [this] { Update(); }, "Audio")) {
  auto null = std::make_unique<NullAudioBackend>();
  // Taken before the move empties the local pointer; it later tells which kind of backend is in
  // use.
  null_ = null.get();
  backend_ = std::move(null);
}

AudioSystem::~AudioSystem() {
  Engine::Current().RemoveSystem(updateSystem_);
}

bool AudioSystem::UseDevice(std::unique_ptr<AudioBackend> device) {
  // Once a device is in use, a further one is dropped and the answer is still true.
  if (UsesDevice()) return true;
  if (!device) return false;
  // nextVoice_ keeps counting, so a dropped number finds nothing here later.
  voices_.clear();
  null_ = nullptr;
  backend_ = std::move(device);
  backend_->SetMasterVolume(listenerVolume_);
  return true;
}

const std::vector<PlayedSound>& AudioSystem::Played() const {
  static const std::vector<PlayedSound> none;
  return null_ ? null_->Played() : none;
}

void AudioSystem::SetListenerVolume(float volume) {
  // std::clamp would let NaN through, as comparisons with it are false.
  if (std::isnan(volume)) return;
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  backend_->SetMasterVolume(listenerVolume_);
}

int AudioSystem::Start(const AudioPlay& play) {
  const int backendVoice = backend_->Start(play);
  // 0 means no voice, which is why nextVoice_ begins at 1.
  if (backendVoice == 0) return 0;
  voices_[nextVoice_] = backendVoice;
  return nextVoice_++;
}

int AudioSystem::BackendVoice(int voice) const {
  const auto found = voices_.find(voice);
  return found == voices_.end() ? 0 : found->second;
}

void AudioSystem::Stop(int voice) {
  if (const int backendVoice = BackendVoice(voice)) backend_->Stop(backendVoice);
  voices_.erase(voice);
}

void AudioSystem::SetPaused(int voice, bool paused) {
  if (const int backendVoice = BackendVoice(voice)) backend_->SetPaused(backendVoice, paused);
}

void AudioSystem::SetVolume(int voice, float volume) {
  if (const int backendVoice = BackendVoice(voice)) backend_->SetVolume(backendVoice, volume);
}

void AudioSystem::SetLoop(int voice, bool loop) {
  if (const int backendVoice = BackendVoice(voice)) backend_->SetLoop(backendVoice, loop);
}

void AudioSystem::Update() {
  backend_->Update();
}

}  // namespace engine
