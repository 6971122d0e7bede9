#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/resources/Resources.h"

namespace Games::Flappy {

// The pipe pairs: two pipes around a gap, the root at the gap's centre.
class FlappyTemplates {
 public:
  static constexpr float kGap = 1.65f;
  static constexpr engine::Vector2 kPipeSize{0.78f, 4.8f};

  // Registering again replaces the builders and keeps the templates' addresses.
  static void Register();
  static std::vector<const engine::ObjectTemplate*> PipePairs();
};

}  // namespace Games::Flappy
