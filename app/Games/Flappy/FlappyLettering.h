#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace Games::Flappy {

// The score digits and the overlays' words and button, painted once.
class FlappyLettering {
 public:
  // Ten sprites, index = digit.
  static std::vector<std::shared_ptr<engine::Sprite>> Digits();
  static std::shared_ptr<engine::Sprite> GetReady();
  static std::shared_ptr<engine::Sprite> TapHint();
  static std::shared_ptr<engine::Sprite> GameOver();
  static std::shared_ptr<engine::Sprite> RestartButton();
};

}  // namespace Games::Flappy
