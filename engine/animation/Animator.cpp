/*
 * Runs named states, each with an optional clip, on one playback. Update enters the first state
 * when there is none, takes a due triggered transition, advances the clip and then, if that
 * carried it to its end, takes a due exit transition. Transitions and Play meet in Enter, which
 * restarts the playback even for the state already current.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// "Base.Run" gives "Run"; a name without a dot comes back whole.
std::string_view WithoutLayer(std::string_view name) {
  const auto dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

}  // namespace

void Animator::AddState(std::string name, std::shared_ptr<AnimationClip> clip) {
  states_.push_back({std::move(name), std::move(clip)});
}

void Animator::AddTransition(std::string from, std::string trigger, std::string to) {
  transitions_.push_back({std::move(from), std::move(trigger), std::move(to)});
}

void Animator::AddExitTransition(std::string from, std::string to) {
  transitions_.push_back({std::move(from), {}, std::move(to)});
}

int Animator::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name || states_[i].name == WithoutLayer(name))
      return static_cast<int>(i);
  }
  return -1;
}

void Animator::Play(std::string_view stateName) {
  const int state = FindState(stateName);
  if (state < 0) {
    Log::Warning("The animator on '{}' has no state '{}'", GetName(), stateName);
    return;
  }
  Enter(state);
}

void Animator::SetTrigger(std::string_view name) {
  if (!IsTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
  std::erase(triggers_, name);
}

bool Animator::IsTriggerSet(std::string_view name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

const std::string& Animator::CurrentState() const {
  static const std::string none;
  return current_ < 0 ? none : states_[static_cast<std::size_t>(current_)].name;
}

void Animator::OnEnable() {
  current_ = -1;
  triggers_.clear();
  playback_ = {};
}

void Animator::Update() {
  // Left to Update, so that a state chosen by Play after enabling is not overridden by the default
  // one.
  if (current_ < 0 && !states_.empty()) Enter(0);
  if (current_ < 0) return;
  if (const Transition* triggered = DueTransition(false)) Take(*triggered);
  // Read after a triggered move, so it speaks of the state now current. An exit is due only in the
  // update that crosses the clip's end: with a length of 1, going from 0.9 to 1.1 qualifies, from
  // 1.1 to 1.3 does not. Elapsed time is not wrapped, so a looping clip crosses it once.
  const bool wasThrough = playback_.HasPlayedThrough();
  playback_.Advance(Time::DeltaTime(), GetGameObject());
  if (wasThrough || !playback_.HasPlayedThrough()) return;
  if (const Transition* exit = DueTransition(true)) Take(*exit);
}

void Animator::Enter(int state) {
  current_ = state;
  playback_.Start(states_[static_cast<std::size_t>(state)].clip, GetGameObject());
}

const Animator::Transition* Animator::DueTransition(bool exitOnly) const {
  const std::string& state = CurrentState();
  for (const Transition& transition : transitions_) {
    if (!transition.from.empty() && transition.from != state) continue;
    const bool due = exitOnly ? transition.trigger.empty()
                              : !transition.trigger.empty() && IsTriggerSet(transition.trigger);
    if (due) return &transition;
  }
  return nullptr;
}

void Animator::Take(const Transition& transition) {
  // Spent before Play, so the trigger is used up even when the target state is unknown.
  if (!transition.trigger.empty()) ResetTrigger(transition.trigger);
  Play(transition.to);
}

}  // namespace engine
