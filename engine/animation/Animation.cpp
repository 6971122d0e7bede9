/*
 * Keeps a list of clips and one default, and hands the chosen clip to a single playback that
 * Update moves on by the frame's delta time. Both Play forms end in PlayClip, which decides
 * whether the playback starts over. Being enabled goes the same way, so it does not rewind a
 * default clip that is still playing.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<AnimationClip> clip) {
  // Duplicates are told by pointer, not by name: of two clips with one name, GetClip finds the one
  // added first.
  if (!clip || std::find(clips_.begin(), clips_.end(), clip) != clips_.end()) return;
  if (!defaultClip_) defaultClip_ = clip;
  clips_.push_back(std::move(clip));
}

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
  // A null clip is not added but still becomes the default, which leaves Play() with nothing to
  // play.
  AddClip(clip);
  defaultClip_ = std::move(clip);
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
  const auto found = std::find_if(clips_.begin(), clips_.end(),
                                  [name](const auto& clip) { return clip->Name() == name; });
  return found == clips_.end() ? nullptr : *found;
}

bool Animation::Play() {
  if (!defaultClip_) {
    Log::Warning("The animation on '{}' has no default clip to play", GetName());
    return false;
  }
  return PlayClip(defaultClip_);
}

bool Animation::Play(std::string_view name) {
  const auto clip = GetClip(name);
  if (!clip) {
    Log::Warning("The animation on '{}' has no clip named '{}'", GetName(), name);
    return false;
  }
  return PlayClip(clip);
}

bool Animation::PlayClip(const std::shared_ptr<AnimationClip>& clip) {
  if (!playback_.IsPlaying() || playback_.Clip() != clip) playback_.Start(clip, GetGameObject());
  return true;
}

bool Animation::IsPlaying(std::string_view name) const {
  return playback_.IsPlaying() && playback_.Clip()->Name() == name;
}

void Animation::OnEnable() {
  if (playAutomatically_ && defaultClip_) Play();
}

void Animation::Update() {
  playback_.Advance(Time::DeltaTime(), GetGameObject());
}

}  // namespace engine
