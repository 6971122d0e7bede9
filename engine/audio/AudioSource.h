#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

class AudioClip;

// Plays clips from an object. Sound runs in engine real time, so a time scale of 0 does not
// stop it; a non-looping clip stops playing once its length divided by its pitch has passed.
// No call fails: a source without a clip, or a disabled one, logs a warning and stays silent.
class AudioSource : public Behaviour {
 public:
  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 3.0f;

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  float Volume() const { return volume_; }
  // In [0, 1]; reaches what is playing too. NaN is ignored, here and for the pitch.
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  // In [kMinPitch, kMaxPitch]; takes effect from the next play.
  void SetPitch(float pitch);
  bool Loop() const { return loop_; }
  // Reaches the clip that is playing, which plays on from its start with the new setting.
  void SetLoop(bool loop);
  bool PlayOnAwake() const { return playOnAwake_; }
  // Plays the clip whenever the source becomes enabled, as on its object's activation.
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // The clip from its start, cutting it if it was playing.
  void Play();
  // Another clip over whatever plays, at volume × volumeScale; Clip() does not change.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Voice {
    int id;
    float duration;  // real seconds at the pitch it started with
    float volumeScale;
    bool loop;
    bool oneShot;
    double startedAt;
    std::optional<double> pausedAt;
    bool HasEnded(double now) const;
  };
  bool CanPlay(const AudioClip* clip) const;
  void StartVoice(const AudioClip& clip, float volumeScale, bool oneShot);
  void StopVoice(const Voice& voice);
  // Forgets the voices that have played out.
  void Prune();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool paused_ = false;
  std::vector<Voice> voices_;
};

}  // namespace engine
