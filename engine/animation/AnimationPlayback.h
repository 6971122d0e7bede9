#pragma once

#include <memory>

namespace engine {

class AnimationClip;
class GameObject;

// One clip being played on an object: its time runs on, wraps for a looping clip and ends for
// one that plays once, which is left on its last pose.
class AnimationPlayback {
 public:
  // From the clip's start, writing its first pose at once.
  void Start(std::shared_ptr<AnimationClip> clip, GameObject& target);
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  const std::shared_ptr<AnimationClip>& Clip() const { return clip_; }
  // Seconds since the start, not wrapped.
  float Elapsed() const { return elapsed_; }
  bool HasPlayedThrough() const;
  void Advance(float deltaTime, GameObject& target);

 private:
  void Sample(GameObject& target) const;

  std::shared_ptr<AnimationClip> clip_;
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace engine
