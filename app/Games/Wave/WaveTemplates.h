#pragma once

#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"

namespace Games::Wave {

// The game's object templates: obstacle groups one slot high, and the effects.
class WaveTemplates {
 public:
  static constexpr std::string_view kDeathEffect = "Wave/Effects/Death";
  static constexpr std::string_view kCollectibleEffect = "Wave/Effects/Collectible";
  // The height of one group, and so the spawner's spacing.
  static constexpr int kSlotHeight = 24;

  // Registering again replaces the builders and keeps the templates' addresses.
  static void Register();
  static std::vector<const engine::ObjectTemplate*> ObstacleGroups();
};

}  // namespace Games::Wave
