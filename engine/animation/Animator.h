#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationPlayback.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AnimationClip;

// A state machine of clips, advanced in game time. Becoming enabled puts it back in its default
// state (the first added) with no triggers set; disabled, it holds still.
class Animator : public Behaviour {
 public:
  // A state may have no clip: it then only waits for its transitions.
  void AddState(std::string name, std::shared_ptr<AnimationClip> clip = nullptr);
  // The trigger moves from the state to another; from "" means from any state.
  void AddTransition(std::string from, std::string trigger, std::string to);
  // Moves on once the state's clip has played through once.
  void AddExitTransition(std::string from, std::string to);

  // The state from its start. "Layer.State" names the state after the last dot. An unknown
  // state logs a warning and changes nothing.
  void Play(std::string_view stateName);
  // Stays set until a transition from the current state takes it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  // Empty before the first state is entered.
  const std::string& CurrentState() const;
  // Seconds spent in the current state.
  float StateTime() const { return playback_.Elapsed(); }

  void OnEnable() override;
  void Update() override;

 private:
  struct State {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
  };
  struct Transition {
    std::string from;
    std::string trigger;  // empty: on the clip's end
    std::string to;
  };
  int FindState(std::string_view name) const;
  void Enter(int state);
  // The first transition out of the current state whose trigger is set, or with exitOnly the
  // first that waits for the clip's end.
  const Transition* DueTransition(bool exitOnly) const;
  void Take(const Transition& transition);

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::vector<std::string> triggers_;
  int current_ = -1;
  AnimationPlayback playback_;
};

}  // namespace engine
