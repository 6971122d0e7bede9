#pragma once

#include "app/Games/Helix/BallSkinType.h"
#include "app/Games/Helix/HelixTemplates.h"

namespace Games::Helix {

// One ball template per skin: the same bouncing body, dressed differently.
class HelixBalls {
 public:
  static constexpr float kScale = 1.816f;

  static void Register(const HelixTemplates::Materials& materials);
  static const engine::ObjectTemplate* Model(BallSkinType skin);
};

}  // namespace Games::Helix
