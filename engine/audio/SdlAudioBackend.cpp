/*
 * Plays clips through SDL2_mixer: each start encodes the clip as WAV, loads that as a chunk and
 * puts it on a free channel. A voice owns its chunk until Stop, Update or the destructor frees it.
 * Channels are reused once they fall silent, so a voice's channel is touched only after IsSounding
 * confirms it. Update must keep running, or the chunks of finished voices pile up.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavCodec.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  // Without this the subsystem would stay initialised, and the second attempt in Open would not
  // pick a driver anew from the hint.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (!OpenDevice()) {
    Log::Warning("No sound device ({}); sound goes to SDL's dummy driver", SDL_GetError());
    // Override priority also beats a driver chosen through the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!OpenDevice()) {
      Log::Error("Sound is off: {}", SDL_GetError());
      SDL_ResetHint(SDL_HINT_AUDIODRIVER);
      return nullptr;
    }
  }
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend);
  backend->channels_ = Mix_AllocateChannels(kFirstChannels);
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltChannel(-1);
  for (const auto& [id, voice] : voices_) Mix_FreeChunk(voice.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the dummy fallback ends with this engine
}

int SdlAudioBackend::Start(const AudioPlay& play) {
  // A pitch of 1.5 labels 44100 Hz samples as 66150 Hz, so they last two thirds as long. The
  // minimum is 1 because Encode takes 0 as the clip's own rate.
  const int rate = std::max(1, static_cast<int>(std::lround(play.clip.Frequency() * play.pitch)));
  const auto wav = WavCodec::Encode(play.clip, rate);
  // The mixer converts the samples into memory of its own, so wav may go when this method returns;
  // the final 1 makes it close the stream.
  Mix_Chunk* chunk =
      Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!chunk) {
    Log::Warning("Cannot play '{}': {}", play.clip.Name(), Mix_GetError());
    return 0;
  }
  // Set on the chunk, which belongs to this voice alone, rather than on the channel, which later
  // voices reuse.
  Mix_VolumeChunk(chunk, MixVolume(play.volume));
  const int channel = PlayOnFreeChannel(chunk, play.loop);
  if (channel < 0) {
    Log::Warning("Cannot play '{}': {}", play.clip.Name(), Mix_GetError());
    Mix_FreeChunk(chunk);
    return 0;
  }
  voices_[nextVoice_] = {channel, chunk};
  return nextVoice_++;
}

// Doubles the channels from 16 up to 256 while none is free, then gives up with a negative result.
int SdlAudioBackend::PlayOnFreeChannel(Mix_Chunk* chunk, bool loop) {
  const int loops = loop ? -1 : 0;
  int channel = Mix_PlayChannel(-1, chunk, loops);
  while (channel < 0 && channels_ < kMostChannels) {
    channels_ = Mix_AllocateChannels(channels_ * 2);
    channel = Mix_PlayChannel(-1, chunk, loops);
  }
  return channel;
}

// A paused channel still counts as playing, so Update keeps paused voices. A channel also
// remembers its chunk after the end, hence both tests.
bool SdlAudioBackend::IsSounding(const Voice& voice) {
  return Mix_Playing(voice.channel) && Mix_GetChunk(voice.channel) == voice.chunk;
}

SdlAudioBackend::Voice* SdlAudioBackend::Find(int voice) {
  const auto found = voices_.find(voice);
  return found == voices_.end() ? nullptr : &found->second;
}

void SdlAudioBackend::Stop(int voice) {
  const auto found = voices_.find(voice);
  if (found == voices_.end()) return;
  // Halting without the test could cut a later voice on the same channel.
  if (IsSounding(found->second)) Mix_HaltChannel(found->second.channel);
  Mix_FreeChunk(found->second.chunk);
  voices_.erase(found);
}

void SdlAudioBackend::SetPaused(int voice, bool paused) {
  const Voice* playing = Find(voice);
  if (!playing || !IsSounding(*playing)) return;
  if (paused)
    Mix_Pause(playing->channel);
  else
    Mix_Resume(playing->channel);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
  if (const Voice* playing = Find(voice)) Mix_VolumeChunk(playing->chunk, MixVolume(volume));
}

void SdlAudioBackend::SetLoop(int voice, bool loop) {
  const Voice* playing = Find(voice);
  if (playing && IsSounding(*playing))
    Mix_PlayChannel(playing->channel, playing->chunk, loop ? -1 : 0);
}

void SdlAudioBackend::SetMasterVolume(float volume) {
  Mix_MasterVolume(MixVolume(volume));
}

void SdlAudioBackend::Update() {
  std::erase_if(voices_, [](const auto& entry) {
    if (IsSounding(entry.second)) return false;
    Mix_FreeChunk(entry.second.chunk);
    return true;
  });
}

}  // namespace engine
