#pragma once

#include "engine/scene/Behaviour.h"

namespace Games::Jelly {

// A button that grants a handful of tokens.
class JRewardButton : public engine::Behaviour {
 public:
  int rewardCount = 5;

  void AddReward();
  // The rewarded video is gone from this build; the call is kept for the button's wiring.
  void ShowRewardVideo() {}

  void Start() override;
};

}  // namespace Games::Jelly
