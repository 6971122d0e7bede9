/*
 * Starts sounds through the AudioSystem and keeps a record of each in voices_. Whether a voice has
 * ended is worked out from its start time, pause time and duration, not asked of the audio system.
 * Pausing, resuming and changing the loop must therefore adjust those times along with the sound
 * itself. Ended voices are dropped by Prune, which runs each Update and before a voice starts or
 * the loop changes. One-shots play beside the main sound and survive a new Play.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Real time, so the time scale does not change when a voice ends. It moves once per frame and is
// the same throughout one.
double Now() {
  return Time::State().unscaledTime;
}

}  // namespace

// A paused voice is measured at its pause. A 3 s voice started at 10 and paused at 12 has played 2
// s, however late it is asked.
bool AudioSource::Voice::HasEnded(double now) const {
  return !loop && pausedAt.value_or(now) - startedAt >= duration;
}

void AudioSource::SetVolume(float volume) {
  // clamp would let NaN through to the voices.
  if (std::isnan(volume)) return;
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  for (const Voice& voice : voices_)
    AudioSystem::Current().SetVolume(voice.id, volume_ * voice.volumeScale);
}

// Voices already playing keep their pitch, since their duration was computed from it.
void AudioSource::SetPitch(float pitch) {
  if (std::isnan(pitch)) return;
  pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  Prune();
  for (Voice& voice : voices_) {
    if (voice.oneShot || voice.loop == loop) continue;
    voice.loop = loop;
    // Changing the loop makes the backend play from the start, so the clock restarts too. A paused
    // voice is then paused again with no time played.
    voice.startedAt = Now();
    AudioSystem::Current().SetLoop(voice.id, loop);
    if (voice.pausedAt) {
      voice.pausedAt = voice.startedAt;
      AudioSystem::Current().SetPaused(voice.id, true);
    }
  }
}

void AudioSource::Play() {
  if (!CanPlay(clip_.get())) return;
  // Resumes held one-shots as well, and without it the new voice would start paused.
  if (paused_) UnPause();
  std::erase_if(voices_, [this](const Voice& voice) {
    if (!voice.oneShot) StopVoice(voice);
    return !voice.oneShot;
  });
  StartVoice(*clip_, 1.0f, false);
}

// Does not resume a paused source: the sound is held until UnPause or Play. A scale above 1 is
// kept, so 1.5 at volume 0.5 starts at 0.75.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!CanPlay(clip.get())) return;
  StartVoice(*clip, std::max(volumeScale, 0.0f), true);
}

void AudioSource::Stop() {
  for (const Voice& voice : voices_) StopVoice(voice);
  voices_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  paused_ = true;
  for (Voice& voice : voices_) {
    // A second Pause must not move the first pause time, or the silent gap would count as played.
    if (voice.pausedAt) continue;
    voice.pausedAt = Now();
    AudioSystem::Current().SetPaused(voice.id, true);
  }
}

void AudioSource::UnPause() {
  paused_ = false;
  for (Voice& voice : voices_) {
    if (!voice.pausedAt) continue;
    // Moves the start forward by the length of the pause. Started at 10, paused at 12 and resumed
    // at 20, a 3 s voice now starts at 18 and ends at 21.
    voice.startedAt += Now() - *voice.pausedAt;
    voice.pausedAt.reset();
    AudioSystem::Current().SetPaused(voice.id, false);
  }
}

bool AudioSource::IsPlaying() const {
  const double now = Now();
  // Voices that ended since the last Prune are still listed, hence the check for the end as well.
  return std::any_of(voices_.begin(), voices_.end(),
                     [now](const Voice& voice) { return !voice.pausedAt && !voice.HasEnded(now); });
}

void AudioSource::OnEnable() {
  // Runs on each enable, and as OnDisable stops everything, the clip begins again from its start.
  // Testing clip_ first avoids the warning for a source with none.
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::Update() {
  Prune();
}

bool AudioSource::CanPlay(const AudioClip* clip) const {
  if (!clip) {
    Log::Warning("The audio source on '{}' has no clip to play", GetName());
    return false;
  }
  if (!IsActiveAndEnabled()) {
    Log::Warning("The audio source on '{}' is disabled and cannot play", GetName());
    return false;
  }
  return true;
}

void AudioSource::StartVoice(const AudioClip& clip, float volumeScale, bool oneShot) {
  Prune();
  const bool loop = loop_ && !oneShot;
  const int id = AudioSystem::Current().Start({clip, volume_ * volumeScale, pitch_, loop, oneShot});
  // Recorded whatever id came back, so IsPlaying follows the clip's length even if no sound
  // started. A 3 s clip at pitch 1.5 lasts 2 s.
  voices_.push_back({id, clip.Length() / pitch_, volumeScale, loop, oneShot, Now(), {}});
  if (paused_) {
    voices_.back().pausedAt = Now();
    AudioSystem::Current().SetPaused(id, true);
  }
}

void AudioSource::StopVoice(const Voice& voice) {
  AudioSystem::Current().Stop(voice.id);
}

void AudioSource::Prune() {
  const double now = Now();
  std::erase_if(voices_, [&](const Voice& voice) {
    if (voice.HasEnded(now)) StopVoice(voice);
    return voice.HasEnded(now);
  });
}

}  // namespace engine
