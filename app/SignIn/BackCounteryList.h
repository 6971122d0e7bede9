#pragma once

#include "app/SignIn/BackKey.h"
#include "engine/core/Object.h"

namespace SignIn {

// Back from the country codes to the country names.
class BackCounteryList : public BackKey {
 public:
  engine::Ref<engine::GameObject> CounteryCodeSC;
  engine::Ref<engine::GameObject> CounteryNameSC;

 protected:
  void OnBack() override;
};

}  // namespace SignIn
