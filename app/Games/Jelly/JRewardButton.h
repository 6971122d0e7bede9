#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace Games::Jelly {

// A button that grants a handful of tokens, then cools down before it grants again: the purse
// buys skins, and a free button without a pause would fill it at will.
class JRewardButton : public engine::Behaviour {
 public:
  // When the last reward was granted, in Unix seconds, kept across runs of the app.
  static constexpr std::string_view kRewardedAtKey = "RewardedAt";
  static constexpr std::int64_t kCooldownSeconds = 10 * 60;

  int rewardCount = 5;

  void AddReward();
  // The rewarded video is gone from this build; the call is kept for the button's wiring.
  void ShowRewardVideo() {}
  // Whether a tap grants the reward now.
  static bool Ready();

  void Start() override;
  void Update() override;
};

}  // namespace Games::Jelly
