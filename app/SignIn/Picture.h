/*
 * Nests one Data value under the field name "data", with no behaviour of its own.
 */
#pragma once

#include "app/SignIn/Data.h"

namespace SignIn {

struct Picture {
  Data data;
};

}  // namespace SignIn
