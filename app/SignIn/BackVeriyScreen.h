#pragma once

#include "app/SignIn/BackKey.h"
#include "engine/core/Object.h"

namespace SignIn {

// Back from the code verification to the first screen.
class BackVeriyScreen : public BackKey {
 public:
  engine::Ref<engine::GameObject> FirstScreen;
  engine::Ref<engine::GameObject> VeriSc;

 protected:
  void OnBack() override;
};

}  // namespace SignIn
