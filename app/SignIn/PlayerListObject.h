#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/SignIn/conteyCode.h"

namespace SignIn {

// The country list reply.
struct PlayerListObject {
  std::vector<conteyCode> playerdata;  // in display order

  // The reply read by field name (missing fields stay empty); nothing when it is not a list.
  static std::optional<PlayerListObject> Read(std::string_view text);
};

}  // namespace SignIn
