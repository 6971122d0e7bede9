#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace Games::Helix {

// Shows one of its backgrounds, chosen at random, on its sprite renderer.
class RandomBackgroundScript : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> Backgrounds;

  void Awake() override;
};

}  // namespace Games::Helix
