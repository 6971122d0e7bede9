/*
 * Counts the time since a clip was started and turns it into the time the clip is sampled at.
 */
#include "engine/animation/AnimationPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"

namespace engine {

void AnimationPlayback::Start(std::shared_ptr<AnimationClip> clip, GameObject& target) {
  clip_ = std::move(clip);
  elapsed_ = 0;
  playing_ = clip_ != nullptr;
  if (playing_) Sample(target);
}

bool AnimationPlayback::HasPlayedThrough() const {
  return clip_ && elapsed_ >= clip_->Length();
}

void AnimationPlayback::Advance(float deltaTime, GameObject& target) {
  if (!playing_) return;
  elapsed_ += deltaTime;
  Sample(target);
  // Tested after sampling, so that the last pose is written before playing stops.
  if (clip_->GetWrapMode() == WrapMode::Once && HasPlayedThrough()) playing_ = false;
}

void AnimationPlayback::Sample(GameObject& target) const {
  const float length = clip_->Length();
  // A length of 0 is kept out of fmod, which would give NaN.
  const bool loops = clip_->GetWrapMode() == WrapMode::Loop && length > 0;
  // With a length of 2 and 5 seconds elapsed, a loop samples at 1, a single play at 2.
  clip_->Sample(target, loops ? std::fmod(elapsed_, length) : std::min(elapsed_, length));
}

}  // namespace engine
