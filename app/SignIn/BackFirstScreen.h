#pragma once

#include "app/SignIn/BackKey.h"
#include "engine/core/Object.h"

namespace SignIn {

// Back to the country list and name.
class BackFirstScreen : public BackKey {
 public:
  engine::Ref<engine::GameObject> CountryListAndName;

 protected:
  void OnBack() override;
};

}  // namespace SignIn
