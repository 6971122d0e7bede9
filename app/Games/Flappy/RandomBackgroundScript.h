#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace Games::Flappy {

// Shows one of the backgrounds, chosen when the screen starts.
class RandomBackgroundScript : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> Backgrounds;

  void Start() override;
};

}  // namespace Games::Flappy
