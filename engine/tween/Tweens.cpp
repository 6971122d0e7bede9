/*
 * Turns each request into a predicate that selects tweens and an action to run on them, and passes
 * both to the manager's ForEach. The count that comes back covers live top-level tweens only, so a
 * tween inside a sequence is reached through its sequence.
 */
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

std::function<void(TweenCore&)> Killer(bool complete) {
  return [complete](TweenCore& tween) {
    // Complete already ends in a killed tween, so the Kill after it matters only when no
    // completion was asked for.
    if (complete) tween.Complete();
    tween.Kill();
  };
}

std::function<bool(const TweenCore&)> WithId(const TweenId& id) {
  return [id](const TweenCore& tween) {
    // An unset id must match nothing; otherwise it would equal the unset id of every tween that
    // was given none.
    return !std::holds_alternative<std::monostate>(id) && tween.id == id;
  };
}

std::function<bool(const TweenCore&)> WithTarget(const Object* target) {
  return [target](const TweenCore& tween) { return target && tween.TargetIs(target); };
}

}  // namespace

int Tweens::Kill(const TweenId& id, bool complete) {
  return TweenManager::Current().ForEach(WithId(id), Killer(complete));
}

int Tweens::KillTarget(const Object* target, bool complete) {
  return TweenManager::Current().ForEach(WithTarget(target), Killer(complete));
}

int Tweens::PauseTarget(const Object* target) {
  return TweenManager::Current().ForEach(WithTarget(target),
                                         [](TweenCore& tween) { tween.SetPlaying(false); });
}

int Tweens::PlayTarget(const Object* target) {
  return TweenManager::Current().ForEach(WithTarget(target),
                                         [](TweenCore& tween) { tween.SetPlaying(true); });
}

int Tweens::KillAll(bool complete) {
  return TweenManager::Current().ForEach([](const TweenCore&) { return true; }, Killer(complete));
}

bool Tweens::IsTweening(const TweenId& id) {
  return TweenManager::Current().ForEach(WithId(id), [](TweenCore&) {}) > 0;
}

int Tweens::ActiveCount() {
  return TweenManager::Current().ActiveCount();
}

}  // namespace engine
