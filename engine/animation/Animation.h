#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationPlayback.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AnimationClip;

// Plays clips by name on its object, one at a time, in game time.
class Animation : public Behaviour {
 public:
  // The first clip added becomes the default one.
  void AddClip(std::shared_ptr<AnimationClip> clip);
  const std::shared_ptr<AnimationClip>& Clip() const { return defaultClip_; }
  // Makes the clip the default one, adding it when it is new.
  void SetClip(std::shared_ptr<AnimationClip> clip);
  std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
  bool PlayAutomatically() const { return playAutomatically_; }
  // Plays the default clip whenever the component becomes enabled.
  void SetPlayAutomatically(bool play) { playAutomatically_ = play; }

  // A clip that is already playing goes on without rewinding; another one stops. False, with a
  // warning, when there is no such clip.
  bool Play();
  bool Play(std::string_view name);
  // Leaves the object on the pose it has.
  void Stop() { playback_.Stop(); }
  bool IsPlaying() const { return playback_.IsPlaying(); }
  bool IsPlaying(std::string_view name) const;

  void OnEnable() override;
  void Update() override;

 private:
  bool PlayClip(const std::shared_ptr<AnimationClip>& clip);

  std::vector<std::shared_ptr<AnimationClip>> clips_;
  std::shared_ptr<AnimationClip> defaultClip_;
  bool playAutomatically_ = true;
  AnimationPlayback playback_;
};

}  // namespace engine
