#pragma once

#include "app/Games/Helix/BallSkinType.h"
#include "engine/scene/Behaviour.h"

namespace Games::Helix {

class Base;

// One skin button of the skin panel.
class BallType : public engine::Behaviour {
 public:
  BallSkinType ballSkinType = BallSkinType::Sphere;
  engine::Ref<Base> base;

  // Selecting stores the skin and puts it on the ball at once.
  void SetIsSelected(bool selected);
};

}  // namespace Games::Helix
