/*
 * Implements the tween handle as a thin layer over a shared TweenCore. Settings need just a core,
 * while the play controls also require that it is live and not nested in a sequence. Copies of a
 * handle act on the same core.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

namespace engine {

Tween& Tween::SetEase(Ease ease) {
  if (core_) {
    core_->ease = ease;
    // Drops an earlier custom curve, so that the ease set last is the one in force.
    core_->customEase = nullptr;
  }
  return *this;
}

Tween& Tween::SetEase(EaseFunction ease) {
  if (core_) core_->customEase = std::move(ease);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (core_) {
    // Any negative count means forever and 0 becomes 1: -5 is stored as -1.
    core_->loops = count < 0 ? -1 : std::max(count, 1);
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetId(int id) {
  if (core_) core_->id = id;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  // Shares its field with the integer id, so setting one replaces the other.
  if (core_) core_->id = std::move(id);
  return *this;
}

Tween& Tween::SetUpdate(UpdateType type, bool ignoreTimeScale) {
  if (core_) {
    core_->updateType = type;
    core_->ignoreTimeScale = ignoreTimeScale;
  }
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  if (core_) core_->SetTarget(target);
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  // One slot per event: a second call replaces the earlier callback.
  if (core_) core_->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (core_) core_->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::Pause() {
  if (Controllable()) core_->SetPlaying(false);
  return *this;
}

Tween& Tween::Play() {
  if (Controllable()) core_->SetPlaying(true);
  return *this;
}

Tween& Tween::Restart() {
  if (Controllable()) core_->Restart();
  return *this;
}

void Tween::Kill(bool complete) {
  if (!Controllable()) return;
  // Completion has to come first, while the core is still live.
  if (complete) core_->Complete();
  core_->Kill();
}

void Tween::Complete() {
  if (Controllable()) core_->Complete();
}

}  // namespace engine
