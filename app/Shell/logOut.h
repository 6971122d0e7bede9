#pragma once

#include "engine/scene/Behaviour.h"

namespace Shell {

// On the portal's logout object: signs the player out as soon as the object is shown.
class logOut : public engine::Behaviour {
 public:
  void OnEnable() override;
};

}  // namespace Shell
